#include "core/app/windowsize.h"

#include <gtest/gtest.h>

using namespace karteno;

namespace {

TEST(StoredWindowHeight, FourHundredOrMoreAsksForTheExpandedSize)
{
    EXPECT_EQ(sizeForStoredHeight(316), WindowSize::Compact);
    EXPECT_EQ(sizeForStoredHeight(399.5), WindowSize::Compact);
    EXPECT_EQ(sizeForStoredHeight(400), WindowSize::Expanded);
    EXPECT_EQ(sizeForStoredHeight(headlessOuterHeight(WindowSize::Compact)), WindowSize::Compact);
    EXPECT_EQ(sizeForStoredHeight(headlessOuterHeight(WindowSize::Expanded)), WindowSize::Expanded);
}

} // namespace
