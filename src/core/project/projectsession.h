#pragma once

#include "core/app/session.h"

#include <QString>

namespace karteno {

// The project of a session: its file, whether the work differs from it (the
// modified mark of the caption and the question before the work is set
// aside), the caption, and the session's side of New, Open and Save.

// The work differs from the project file that Save would write now, the
// window's height aside, compared with the file as last opened or saved, or
// with the state after New; a session never marked compares with a new
// session (nothing typed, picked or calculated).
bool projectModified(const Session &session);

// The work as it stands is the saved one.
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
// no results of the last one), no picks, the check box off, the girder web text empty,
// no project file, nothing modified, no failed Calculate, no train. The design case stays.
void startNewProject(Session &session);

// Open's step after the file was read: the girder web text shows the web of the girder
// that the file picks (nothing when it picks none), the path becomes the
// project file, nothing is modified, no Calculate has failed, and the results are
// those of the file's train.
void projectOpened(Session &session, const QString &path);

// Save's step after the file was written: the path is the project file and
// nothing is modified.
void projectSaved(Session &session, const QString &path);

} // namespace karteno
