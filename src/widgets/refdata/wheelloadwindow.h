#pragma once

#include "widgets/refdata/tablewindow.h"

namespace karteno {

// The maximum wheel load window "最大車輪圧": the built-in wheel load tables
// (tf) of the two crane types, chosen in the radio group "形式". A picked
// value, turned into kN, goes into the main window's field of P with OK.
// Every activation gives the grid the table of the chosen type again.
// Created with "普通・低速形" chosen and its grid sized for that table, but
// empty until the first activation.
const TableWindowLayout &wheelLoadWindow();

} // namespace karteno
