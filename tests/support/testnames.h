#pragma once

// Readable, stable names for the cases of parameterised tests, and readable
// values in failure messages. Every test target includes this header first
// (see tests/CMakeLists.txt).

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

// A QString in a failure message as its text, not as bytes.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList &texts, std::ostream *out)
{
    *out << '{';
    for (qsizetype i = 0; i < texts.size(); ++i)
        *out << (i ? ", \"" : "\"") << texts[i].toStdString() << '"';
    *out << '}';
}

namespace karteno::casenames {

// A part of a test name made from any text: ASCII letters and digits stay,
// every run of other characters becomes one underscore.
inline std::string nameFrom(std::string_view text)
{
    std::string name;
    for (const char c : text) {
        const bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (kept)
            name += c;
        else if (name.empty() || name.back() != '_')
            name += '_';
    }
    return name.empty() ? std::string("_") : name;
}

// The case's position and a text that says what it holds, for tables
// without a name of their own: "03_0_5".
template <typename Param>
std::string indexedName(const ::testing::TestParamInfo<Param> &info, std::string_view text)
{
    const std::string index = std::to_string(info.index);
    return std::string(index.size() < 2 ? "0" : "") + index + '_' + nameFrom(text);
}

// The name generator for tables whose cases carry a `name` field.
struct CaseName {
    template <typename Param> std::string operator()(const ::testing::TestParamInfo<Param> &info) const
    {
        return nameFrom(info.param.name);
    }
};

} // namespace karteno::casenames
