#pragma once

#include <QString>
#include <QStringList>

namespace karteno::cli {

// Runs the PDF program at `path` with `arguments` in place of this run and
// gives the exit status to return: on POSIX the program replaces this
// process (exec), so that this returns only by throwing; on Windows, which
// has no exec, it runs as a child on this process's standard input, output
// and error, and its exit status is returned. Throws Failure when the program
// cannot be started. Standard output is flushed first.
int handOverToProgram(const QString &path, const QStringList &arguments);

} // namespace karteno::cli
