#pragma once

#include "core/calc/failure.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <memory>

class QFile;

namespace karteno {

class ReplacementFile;

// "ファイル "<shownPath>" を作成できません。<reason>"
Failure cannotCreateFile(const QString &shownPath, const QString &reason);

// Every file the program writes goes through this device, so that a failed
// write never destroys what was there:
// - a regular file, or a name that does not exist yet, is written to a
//   temporary file beside it that replaces it only on commit()
//   (replacementfile.h: a name of the program's own that fits the system's
//   limits whatever the file's name, and one left by an interrupted save to
//   the same file is removed by the next); a symbolic link is followed and
//   the file it names is replaced, the link stays;
// - a device or a FIFO that exists is written directly, since it cannot be
//   replaced by a file (writing to /dev/null or to a pipe's reader), unless
//   the writer asks for a replaceable file (Target::RefuseNonRegular);
// - a socket is refused.
// Every failure throws cannotCreateFile with the system's reason
// (systemreason.h); a write that stops part-way is tried again for the rest,
// so that the reason is the system's own.
class SafeFileWriter : public QIODevice {
public:
    enum class Target { WriteNonRegularDirectly, RefuseNonRegular };

    SafeFileWriter(const QString &path, const QString &shownPath,
                   Target target = Target::WriteNonRegularDirectly);
    ~SafeFileWriter() override; // without commit() the target stays as it was

    // Opens the target (a FIFO waits here for its reader). Throws Failure.
    void openTarget();
    // Writes all bytes through to the file (or the temporary file) or throws
    // Failure.
    void writeAll(QByteArrayView bytes);
    // Puts everything written in place (or finishes the direct write).
    // Throws Failure; a replaceable target then stays as it was.
    void commit();
    // Drops what was written: a replaceable target stays as it was; what a
    // direct write has already sent stays sent.
    void cancel();
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    bool drain();
    bool writeThrough(const char *data, qint64 size);
    Failure failure() const;

    QString path_;
    QString shownPath_;
    Target target_;
    std::unique_ptr<QFile> direct_;                // a device or a FIFO, written directly
    std::unique_ptr<ReplacementFile> replacement_; // or the temporary file of a replaced one
    QByteArray buffer_;
    QString failedReason_;
};

// Writes the bytes through a SafeFileWriter. Throws Failure.
void writeFileBytes(const QString &path, const QString &shownPath, QByteArrayView bytes,
                    SafeFileWriter::Target target = SafeFileWriter::Target::WriteNonRegularDirectly);

// Lets a limit on the size of written files (ulimit -f) make the write fail
// with "File too large", reported like any write error, instead of ending the
// program with SIGXFSZ. Both programs call it at their start.
void ignoreFileSizeSignal();

} // namespace karteno
