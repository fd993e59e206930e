#pragma once

#include <QString>

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace karteno {

// The object names of a window's controls by their typed names, in one
// table: the names the controls have always had, which the windows, the
// tests and the screenshots find them by.
template <typename Name> class NameTable {
public:
    NameTable(std::initializer_list<std::pair<Name, QString>> entries) : entries_(entries)
    {
        for (const auto &entry : entries_)
            names_.push_back(entry.first);
    }

    // The object name of `name`; empty when the table lacks it.
    QString nameOf(Name name) const
    {
        const auto found = std::find_if(entries_.begin(), entries_.end(),
                                        [&](const auto &entry) { return entry.first == name; });
        return found == entries_.end() ? QString() : found->second;
    }

    // The typed names, in the order of the table.
    const std::vector<Name> &names() const { return names_; }

private:
    std::vector<std::pair<Name, QString>> entries_;
    std::vector<Name> names_;
};

} // namespace karteno
