#include "cli/pdfhandover.h"

#include "core/calc/failure.h"
#include "core/refdata/systemreason.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

namespace karteno::cli {

int handOverToProgram(const QString &path, const QStringList &arguments)
{
    std::vector<QByteArray> bytes{QFile::encodeName(path)};
    for (const QString &argument : arguments)
        bytes.push_back(QFile::encodeName(argument));
    std::vector<char *> argv;
    for (QByteArray &argument : bytes)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::fflush(stdout);
    execv(argv.front(), argv.data());
    throw Failure(
        QStringLiteral("%1 を起動できません。%2").arg(QDir::toNativeSeparators(path), systemReason(errno)));
}

} // namespace karteno::cli
