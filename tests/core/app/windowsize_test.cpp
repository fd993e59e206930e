#include "app/windowsize.h"

#include <gtest/gtest.h>

using namespace karteno;

namespace {

struct SizeCase {
    const char *system;
    OsVersion version;
    std::optional<OuterSize> compact;
    std::optional<OuterSize> expanded;
};

void PrintTo(const SizeCase &c, std::ostream *out)
{
    *out << c.system << " (" << c.version.major << '.' << c.version.minor << ')';
}

class WindowSizeTable : public testing::TestWithParam<SizeCase> {};

TEST_P(WindowSizeTable, GivesTheOuterSizesOfTheSystem)
{
    const SizeCase &c = GetParam();
    EXPECT_EQ(tableOuterSize(c.version, WindowSize::Compact), c.compact) << c.system;
    EXPECT_EQ(tableOuterSize(c.version, WindowSize::Expanded), c.expanded) << c.system;
}

const OuterSize xpCompact{324, 549}, xpExpanded{688, 549};
const OuterSize sixCompact{327, 558}, sixExpanded{691, 558};
const OuterSize oldCompact{316, 548}, oldExpanded{680, 548};

INSTANTIATE_TEST_SUITE_P(
    Systems, WindowSizeTable,
    testing::Values(SizeCase{"XP 5.1", {5, 1}, xpCompact, xpExpanded},
                    SizeCase{"Vista 6.0", {6, 0}, sixCompact, sixExpanded},
                    SizeCase{"7 6.1", {6, 1}, sixCompact, sixExpanded},
                    SizeCase{"8 6.2", {6, 2}, sixCompact, sixExpanded},
                    SizeCase{"95 4.0", {4, 0}, oldCompact, oldExpanded},
                    SizeCase{"2000 5.0", {5, 0}, oldCompact, oldExpanded},
                    SizeCase{"98 4.10", {4, 10}, oldCompact, oldExpanded},
                    SizeCase{"Me 4.90", {4, 90}, oldCompact, oldExpanded},
                    // The tests are made in order and the last that holds wins.
                    SizeCase{"6.10 passes the second and the third test", {6, 10}, oldCompact, oldExpanded},
                    // None holds: the window keeps its size.
                    SizeCase{"2003 5.2", {5, 2}, std::nullopt, std::nullopt},
                    SizeCase{"10.0", {10, 0}, std::nullopt, std::nullopt}),
    [](const testing::TestParamInfo<SizeCase> &info) {
        return karteno::casenames::nameFrom(info.param.system);
    });

TEST(StoredWindowHeight, FourHundredOrMoreAsksForTheExpandedSize)
{
    EXPECT_EQ(sizeForStoredHeight(316), WindowSize::Compact);
    EXPECT_EQ(sizeForStoredHeight(399.5), WindowSize::Compact);
    EXPECT_EQ(sizeForStoredHeight(400), WindowSize::Expanded);
    EXPECT_EQ(sizeForStoredHeight(headlessOuterHeight(WindowSize::Compact)), WindowSize::Compact);
    EXPECT_EQ(sizeForStoredHeight(headlessOuterHeight(WindowSize::Expanded)), WindowSize::Expanded);
}

} // namespace
