#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace karteno {

// The reference files, relative to the start directory.
inline const QString cgfile = QStringLiteral("data/cg.txt"); // girder sections
inline const QString rrfile = QStringLiteral("data/rr.txt"); // rails
inline const QString tefile = QStringLiteral("data/te.txt"); // coefficients

// The lines of the three reference files, in file order.
struct ReferenceLists {
    QStringList girderList;
    QStringList railList;
    QStringList coefficientList;
    bool operator==(const ReferenceLists &) const = default;
};

// The path of a reference file under the start directory. Throws Failure
// when the start directory no longer exists.
QString referencePath(const QString &startDirectory, const QString &relativePath);

// Loads the girder, rail and coefficient lists in that order. Loading stops
// at a file that cannot be opened: its list and the later ones stay empty,
// and its message is returned.
std::optional<QString> loadReferenceLists(const QString &startDirectory, ReferenceLists &lists);

// Empties the list and fills it from its file again. Throws Failure; the list
// is then empty.
void reloadList(const QString &startDirectory, const QString &relativePath, QStringList &list);

// Writes a list to its file (code page 932, CR LF after every entry). Throws
// Failure; the old file then stays as it was.
void writeList(const QString &startDirectory, const QString &relativePath, const QStringList &list);

} // namespace karteno
