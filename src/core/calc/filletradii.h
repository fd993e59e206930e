#pragma once

#include <QString>

#include <optional>

namespace karteno {

// The fillet radius table by series (filletradii.txt, compiled in): one series
// a line, "name r size...", each size "HxB" in mm; "#" starts a comment.
const char *filletRadiusTableText();

// The fillet radius r (mm) of the rolled H-section of outer size H x B (mm),
// or nothing when no series of the table lists that size.
std::optional<long double> filletRadius(long double H, long double B);

} // namespace karteno
