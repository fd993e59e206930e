#pragma once

// The temporary file of a save (safefile.h): beside the file that it
// replaces, under a name of the program's own, written whole and then put in
// the file's place by one rename. replacementfile_posix.cpp and
// replacementfile_windows.cpp do it on each system; the name is the same
// rule on both.

#include <QString>
#include <QStringView>

#include <cstdint>

namespace karteno {

// What the system counts in the length of a file name: bytes of its UTF-8 on
// Linux, UTF-16 units on Windows.
enum class NameUnits { utf8Bytes, utf16Units };

// The length of a name in those units.
qsizetype nameLength(QStringView name, NameUnits units);

// The mark of the program's temporary files: "." before the name, this after it.
inline const QString temporaryNameSuffix = QStringLiteral(".karteno-tmp");

// The name of the temporary file that saving the file named `fileName` (the
// last part of its path) writes first, in the same folder, at most `room`
// units long:
// - "." + fileName + ".karteno-tmp" when that fits;
// - otherwise "." + the longest start of fileName that leaves room, whole
//   characters only, + "~" + 16 hexadecimal digits of the SHA-256 of the
//   whole name's UTF-8 + ".karteno-tmp", so that two long names that start
//   alike get two names.
// The same file always gets the same name, so that the next save finds the
// one that an interrupted save left and removes it, and nothing else: a
// user's file ("第1工場.ktn.backup") never has this form. Empty when `room` is
// too small even for the shortened form.
QString temporaryFileName(const QString &fileName, qsizetype room, NameUnits units);

// The temporary file of one save. Without commit() the temporary file is
// removed again and the target stays as it was.
class ReplacementFile {
public:
    // `target`: the file to replace, after its symbolic links.
    explicit ReplacementFile(QString target);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile &) = delete;
    ReplacementFile &operator=(const ReplacementFile &) = delete;

    // Creates the temporary file, empty, after removing the one that an
    // interrupted save to the same file left (unless a save is writing it
    // now). The new file takes the target's permissions where it exists.
    // False, with the reason, when it cannot.
    bool create(QString &reason);
    // Writes all bytes, or returns false with the reason.
    bool write(const char *data, qint64 size, QString &reason);
    // Puts the file on the disk and in the target's place; false with the
    // reason, and the target stays as it was.
    bool commit(QString &reason);
    // Removes the temporary file; the target stays as it was.
    void discard();

    const QString &temporaryPath() const { return temporary_; }

private:
    void close();

    QString target_;
    QString temporary_;
    std::intptr_t handle_ = -1; // the descriptor, or the HANDLE on Windows
};

} // namespace karteno
