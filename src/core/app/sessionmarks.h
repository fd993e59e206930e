#pragma once

#include "app/session.h"

#include <QString>

namespace karteno {

// What the main window tells about the work of a session, worked out from
// its plain state: whether the results belong to the inputs (the stale mark
// of the result area), whether the work differs from its project file (the
// modified mark of the caption), and the caption itself.

// The result area shows the results of a calculation: a result field holds
// something other than its design text. Panel27 and Panel28, which the
// girder pick fills, and the three sign fields, which Clear leaves, do not
// count.
bool showsResults(const MainState &state);

// The results belong to the inputs: a Calculate now, on copies of the state
// and the design case, succeeds and changes none of the fields, result
// fields and design-case numbers (the window's size and the diagram's texts
// aside). The title is no input.
bool resultsMatchInputs(const Session &session);

// The result area's mark: results are shown that do not belong to the
// inputs, because an input, a pick, a coefficient or a table value changed
// since, or the last Calculate failed part-way.
bool resultsStale(const Session &session);

// Printing has to calculate first: the sheet would print results (the result
// fields, or the numbers of an earlier calculation that the design case
// keeps after Clear and New) that do not belong to the inputs.
bool sheetNeedsCalculation(const Session &session);

// The work differs from the project file that Save would write now, the
// window's height aside, compared with the file as last opened or saved (or
// the state after start-up or New).
bool projectModified(const Session &session);

// The work as it stands is the saved one (after start-up, Open, Save, New).
void markProjectUnmodified(Session &session);

// The main window's caption: "第1工場.ktn - カルテノ", with "*" after the file
// name while the work is modified; "無題* - カルテノ" for a modified project
// without file, and "カルテノ" alone for an unmodified one.
QString windowCaption(const Session &session);

// The name a question or the caption gives the project: its file name
// without folder, or "無題".
QString projectDisplayName(const Session &session);

// The folder in which the file dialogs open and from which a relative name
// of the sheet's file is taken: the project file's, or the current folder
// for a project without file.
QString projectFolder(const Session &session);

// New on the session: empty inputs and result fields (a new project carries
// no results of the last one), no picks, the check box off, Label40 empty,
// no project file, nothing modified. The design case stays.
void startNewProject(Session &session);

// Open's step after the file was read: Label40 shows the web of the girder
// that the file picks (nothing when it picks none), the path becomes the
// project file, nothing is modified.
void projectOpened(Session &session, const QString &path);

// Save's step after the file was written: the path is the project file and
// nothing is modified.
void projectSaved(Session &session, const QString &path);

} // namespace karteno
