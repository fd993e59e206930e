#pragma once

#include "app/session.h"

class QWidget;

namespace karteno {

// The report command ("レポート(&R)"): builds the report texts from the
// session, chooses the layout and runs the output (dialog, preview, printer
// or file), with pages 3 and 4 of today's checks for the dialog to offer. Changes
// nothing in the session.
void RpActionExecute(QWidget *parent, const Session &session);

} // namespace karteno
