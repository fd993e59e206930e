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

// A project file's name of 255 units of this system: on Linux 工 (3 bytes of
// UTF-8) as many as fit, "a" for the rest, then the extension; on Windows
// 255 UTF-16 units of ASCII, since under Wine a name is kept on the host's
// file system, whose limit is 255 bytes.
inline QString longestName()
{
    if (systemNameUnits == NameUnits::utf16Units)
        return QString(255 - 4, u'a') + QStringLiteral(".ktn");
    const qsizetype room = 255 - 4;
    return QString(room / 3, QChar(0x5DE5)) + QString(room % 3, u'a') + QStringLiteral(".ktn");
}

class SafeWriterTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QString path(const QString &name) const { return folder.filePath(name); }
};

} // namespace karteno::safefiletest
