#include "core/refdata/dataeditorcommands.h"

#include "core/calc/failure.h"
#include "core/refdata/regularfile.h"
#include "core/refdata/safefile.h"
#include "core/refdata/textfile.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace karteno {
namespace {

QStringList emptyRow(qsizetype columns)
{
    QStringList row;
    for (qsizetype c = 0; c < columns; ++c)
        row.append(QString());
    return row;
}

// One reference file to be replaced: where it lives, how its name is shown in
// messages, and its new lines.
struct PendingFile {
    QString path;
    QString shownPath;
    QStringList lines;
};

PendingFile pendingFile(const QString &startDirectory, const QString &relativePath, const QStringList &lines)
{
    return {referencePath(startDirectory, relativePath), QDir::toNativeSeparators(relativePath), lines};
}

void addNew(QList<char32_t> &replaced, const QList<char32_t> &more)
{
    for (const char32_t c : more)
        if (!replaced.contains(c))
            replaced.append(c);
}

// The bytes a file holds now, or nothing when it does not exist or cannot be
// read (it can then only be removed or left as written).
std::optional<QByteArray> currentBytes(const QString &path)
{
    return RegularFile(path, referenceFileLimit).readAll();
}

// Puts back a file that was already replaced when a later one could not be:
// its old bytes, or no file when there was none.
void restore(const QString &path, const std::optional<QByteArray> &oldBytes, bool existed)
{
    if (!existed) {
        QFile::remove(path);
        return;
    }
    if (!oldBytes)
        return;
    try {
        writeFileBytes(path, path, *oldBytes, SafeFileWriter::Target::RefuseNonRegular);
    } catch (const Failure &) {
        // The failure being reported is the one that made the write stop.
    }
}

// Writes every file to a temporary file beside it; only when all of them are
// complete are they put in place, in order. A list that would give a file
// that the program could not read back (over the limits of a reference file)
// is refused before anything is written. A failure before the files are put
// in place leaves every old file untouched; a failure while putting them in
// place puts the ones already replaced back as they were. A reference file
// that is not a regular file (a device, a FIFO) cannot be replaced so: it is
// refused. Returns the characters written as "?".
QList<char32_t> writeTogether(const std::vector<PendingFile> &files)
{
    std::vector<Cp932Bytes> encoded;
    QList<char32_t> replaced;
    for (const PendingFile &pending : files) {
        encoded.push_back(encodeWithinLimits(pending.lines, referenceFileLimits, pending.shownPath));
        addNew(replaced, encoded.back().replaced);
    }
    std::vector<std::unique_ptr<SafeFileWriter>> temporaries;
    for (std::size_t i = 0; i < files.size(); ++i) {
        auto file = std::make_unique<SafeFileWriter>(files[i].path, files[i].shownPath,
                                                     SafeFileWriter::Target::RefuseNonRegular);
        file->openTarget();
        file->writeAll(encoded[i].bytes);
        temporaries.push_back(std::move(file));
    }
    std::vector<std::optional<QByteArray>> oldBytes;
    std::vector<bool> existed;
    for (const PendingFile &pending : files) {
        existed.push_back(QFile::exists(pending.path));
        oldBytes.push_back(currentBytes(pending.path));
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        try {
            temporaries[i]->commit();
        } catch (const Failure &) {
            for (std::size_t done = 0; done < i; ++done)
                restore(files[done].path, oldBytes[done], existed[done]);
            throw;
        }
    }
    return replaced;
}

QStringList firstCells(const QList<QStringList> &rows)
{
    QStringList names;
    for (const QStringList &row : rows)
        names.append(row.value(0));
    return names;
}

} // namespace

void insertRows(QList<QStringList> &rows, qsizetype columns, RowSpan selected)
{
    const qsizetype top = std::clamp<qsizetype>(selected.top, -1, rows.size() - 1);
    const qsizetype bottom =
        std::clamp<qsizetype>(selected.bottom, top, std::max<qsizetype>(top, rows.size() - 1));
    const qsizetype n = bottom - top + 1;
    rows.insert(top + 1, n, emptyRow(columns));
}

void deleteRows(QList<QStringList> &rows, qsizetype columns, RowSpan selected)
{
    if (rows.isEmpty())
        return;
    const qsizetype top = std::clamp<qsizetype>(selected.top, 0, rows.size() - 1);
    const qsizetype bottom = std::clamp<qsizetype>(selected.bottom, top, rows.size() - 1);
    const qsizetype n = bottom - top + 1;
    if (n == rows.size()) {
        rows = {emptyRow(columns)};
        return;
    }
    rows.remove(top, n);
}

QStringList gridLines(const QList<QStringList> &rows, qsizetype columns)
{
    QStringList lines;
    lines.reserve(rows.size());
    for (const QStringList &row : rows) {
        QStringList cells = row.mid(0, columns);
        while (cells.size() < columns)
            cells.append(QString());
        lines.append(cells.join(u','));
    }
    return lines;
}

QStringList coefficientLines(const DataEditorState &editor, const QStringList &coefficientList)
{
    QStringList lines;
    for (const Coefficient coefficient : allCoefficients)
        lines.append(editor.coefficientField(coefficient));
    lines.append(coefficientList.mid(static_cast<qsizetype>(allCoefficients.size())));
    return lines;
}

QList<char32_t> acceptDataEditor(const QString &startDirectory, const DataEditorState &editor,
                                 ReferenceLists &lists, MainState &state, DesignCase &designCase)
{
    ReferenceLists written;
    written.girderList = gridLines(editor.girderRows, girderHeadings.size());
    written.railList = gridLines(editor.railRows, railHeadings.size());
    written.coefficientList = coefficientLines(editor, lists.coefficientList);
    const QList<char32_t> replaced = writeTogether({
        pendingFile(startDirectory, cgfile, written.girderList),
        pendingFile(startDirectory, rrfile, written.railList),
        pendingFile(startDirectory, tefile, written.coefficientList),
    });
    lists = std::move(written);
    state.girderPick.items = firstCells(editor.girderRows);
    unpickGirder(state, designCase);
    state.railPick.items = firstCells(editor.railRows);
    state.railPick.reset(railPrompt);
    return replaced;
}

void cancelDataEditor(DataEditorState &editor, const ReferenceLists &lists)
{
    editor.girderRows = gridRows(lists.girderList, girderHeadings.size());
    editor.railRows = gridRows(lists.railList, railHeadings.size());
    for (const Coefficient coefficient : allCoefficients) {
        const qsizetype line = coefficientLine(coefficient);
        if (line < lists.coefficientList.size())
            editor.coefficientField(coefficient) = lists.coefficientList.at(line);
    }
}

} // namespace karteno
