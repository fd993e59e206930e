#pragma once

// The fields of the main window and the coefficients in failure messages, by
// their controls' names ("Panel17", "Edit3"; a coefficient by the data
// editor's field).

#include "core/calc/fieldnames.h"

#include <ostream>

namespace karteno {

inline std::ostream &operator<<(std::ostream &out, Input field)
{
    return out << controlName(field).toStdString();
}

inline std::ostream &operator<<(std::ostream &out, Result field)
{
    return out << controlName(field).toStdString();
}

inline std::ostream &operator<<(std::ostream &out, Coefficient line)
{
    return out << "coefficient line " << coefficientLine(line);
}

} // namespace karteno
