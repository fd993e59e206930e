#pragma once

#include "core/calc/calculate.h"
#include "core/calc/designcase.h"
#include "core/calc/mainstate.h"
#include "core/refdata/dataeditor.h"
#include "core/refdata/referencelists.h"

#include <QString>
#include <QStringList>

namespace karteno {

// Everything one run of the program holds, without any window: the main
// window's state, the design case, the reference lists, the data editor's
// content and the values of the table windows. The windows are views of it;
// the command-line program works on it directly.
struct Session {
    QString startDirectory;
    MainState main;
    DesignCase designCase;
    ReferenceLists lists;
    DataEditorState editor;
    double pickedCraneWeight = 0.0; // kN, last pick of the crane self-weight table
    double pickedWheelLoad = 0.0;   // kN, last pick of the maximum wheel load table
    QString projectFileName;        // the current project file, empty when none
    // The project file's lines, its height line aside, as last opened or
    // saved (or as after New): what the modified mark compares. Empty: as a
    // new session (core/project/projectsession.h).
    QStringList savedProjectLines;
    // The last Calculate on the session failed; New and Open forget it. Only
    // the words of the stale results' notice and of the print question
    // depend on it.
    bool lastCalculateFailed = false;
    // The train of moving loads of the results shown: the state's train as
    // the last successful Calculate worked it out, or as Open read it. A
    // train changed since is an input changed: the results are not current
    // (core/report/resultsmatch.h) until Calculate runs again. New forgets it.
    TrainInput calculatedTrain;
};

// Start-up without windows: records the start directory, empties the input
// fields, loads the three reference lists, then creates the data editor's
// content (grids, pick lists, coefficient fields). Returns the messages that
// the standard error box shows, in order (none when all went well): a
// reference file that cannot be opened is the one message of the loading, and
// the data editor's error on the lists it left empty follows it no more.
QStringList startUp(Session &session, const QString &currentDirectory);

// Runs the Calculate command on the session: where it failed, or success,
// which lastCalculateFailed then tells; on success the state's train is the
// calculated one.
CalculateResult runCalculate(Session &session);

// The same, telling only whether it succeeded.
bool calculate(Session &session);

} // namespace karteno
