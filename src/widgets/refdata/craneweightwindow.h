#pragma once

#include "widgets/refdata/tablewindow.h"

namespace karteno {

// The crane self-weight window "クレーン自重Ｇ": the built-in table of crane
// self weights (tf) by rated load and span, filled once at creation. A picked
// value, turned into kN, goes into the main window's field of G with OK.
const TableWindowLayout &craneWeightWindow();

} // namespace karteno
