#pragma once

#include "core/app/session.h"

#include <QString>

#include <optional>

class QWidget;

namespace karteno {

// The report command ("レポート(&R)"): builds the report texts from the
// session, chooses the layout and runs the output (dialog, preview, printer
// or file), with pages 3 and 4 of today's checks for the dialog to offer and
// the appendix of the train of moving loads after them (printed whenever a
// train is set, offered otherwise). The
// print job and a PDF file are named after the project's title; a relative
// file name is taken from the project's folder. Changes nothing in the
// session. Returns the path of the file written, when the sheet went to a
// file; a failure is shown in the standard error box.
std::optional<QString> outputSheet(QWidget *parent, const Session &session);

} // namespace karteno
