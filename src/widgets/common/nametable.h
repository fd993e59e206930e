#pragma once

#include <QString>

#include <algorithm>
#include <utility>
#include <vector>

namespace karteno {

// The object names of a window's controls by their typed names, in one
// table: the names the controls have always had, which the windows, the
// tests and the screenshots find them by.
template <typename Name> using NameTable = std::vector<std::pair<Name, QString>>;

// The object name of `name`; empty when the table lacks it.
template <typename Name> QString nameIn(const NameTable<Name> &table, Name name)
{
    const auto found =
        std::find_if(table.begin(), table.end(), [&](const auto &entry) { return entry.first == name; });
    return found == table.end() ? QString() : found->second;
}

// The typed names, in the order of the table.
template <typename Name> std::vector<Name> namesOf(const NameTable<Name> &table)
{
    std::vector<Name> names;
    for (const auto &entry : table)
        names.push_back(entry.first);
    return names;
}

} // namespace karteno
