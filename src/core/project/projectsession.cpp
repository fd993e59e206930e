#include "core/project/projectsession.h"

#include "core/calc/calculate.h"
#include "core/calc/failure.h"
#include "core/project/projectfile.h"

#include <QDir>
#include <QFileInfo>

namespace karteno {
namespace {

const QString programCaption = QStringLiteral("カルテノ");
const QString untitledProject = QStringLiteral("無題");

// The project file's lines without its last line, the window's height.
QStringList projectContentLines(const MainState &state, const DesignCase &designCase)
{
    QStringList lines = projectFileLines(state, designCase, 0);
    lines.removeLast();
    return lines;
}

// The lines of a new session: nothing typed, picked or calculated.
const QStringList &newSessionLines()
{
    static const QStringList lines = projectContentLines(MainState(), DesignCase());
    return lines;
}

// The girder web text as the girder pick sets it for the name: the web height and
// thickness cut out of it, nothing for a name without "-".
QString webTextOf(const QString &girderName)
{
    MainState scratch;
    DesignCase unused;
    try {
        applyGirderName(scratch, unused, girderName);
    } catch (const Failure &) {
        // The label is set before the cut texts are read as numbers.
    }
    return scratch.girderWebText;
}

} // namespace

bool projectModified(const Session &session)
{
    const QStringList &saved =
        session.savedProjectLines.isEmpty() ? newSessionLines() : session.savedProjectLines;
    return projectContentLines(session.main, session.designCase) != saved;
}

void markProjectUnmodified(Session &session)
{
    session.savedProjectLines = projectContentLines(session.main, session.designCase);
}

QString projectDisplayName(const Session &session)
{
    return session.projectFileName.isEmpty() ? untitledProject
                                             : QFileInfo(session.projectFileName).fileName();
}

QString windowCaption(const Session &session)
{
    const bool modified = projectModified(session);
    if (session.projectFileName.isEmpty() && !modified)
        return programCaption;
    return projectDisplayName(session) + (modified ? QStringLiteral("*") : QString()) +
           QStringLiteral(" - ") + programCaption;
}

QString projectFolder(const Session &session)
{
    if (session.projectFileName.isEmpty())
        return QDir::currentPath();
    return QFileInfo(session.projectFileName).absolutePath();
}

void startNewProject(Session &session)
{
    resetInputs(session.main, session.designCase);
    clearResultFields(session.main);
    session.projectFileName.clear();
    session.lastCalculateFailed = false;
    session.calculatedTrain = {};
    markProjectUnmodified(session);
}

void projectOpened(Session &session, const QString &path)
{
    session.main.girderWebText = webTextOf(session.main.girderPick.text);
    session.projectFileName = path;
    session.lastCalculateFailed = false;
    session.calculatedTrain = session.main.train;
    markProjectUnmodified(session);
}

void projectSaved(Session &session, const QString &path)
{
    session.projectFileName = path;
    markProjectUnmodified(session);
}

} // namespace karteno
