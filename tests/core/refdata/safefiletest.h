#pragma once

// What the tests of the safe writer share: a folder of their own, the bytes
// of a file, and the longest name of this system.

#include "core/refdata/replacementfile.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace karteno::safefiletest {

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void putBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

#ifdef Q_OS_WIN
inline constexpr NameUnits systemNameUnits = NameUnits::utf16Units;
#else
inline constexpr NameUnits systemNameUnits = NameUnits::utf8Bytes;
#endif

// A project file's name of 255 units of this system: 工 (3 bytes of UTF-8,
// one UTF-16 unit) as many as fit, "a" for the rest, then the extension.
inline QString longestName()
{
    const qsizetype unit = systemNameUnits == NameUnits::utf8Bytes ? 3 : 1;
    const qsizetype room = 255 - 4;
    return QString(room / unit, QChar(0x5DE5)) + QString(room % unit, u'a') + QStringLiteral(".ktn");
}

class SafeWriterTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QString path(const QString &name) const { return folder.filePath(name); }
};

} // namespace karteno::safefiletest
