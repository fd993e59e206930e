// The start-up with reference files of the kinds that only POSIX systems
// have: a FIFO, a device and a socket.

#include "startuptest.h"

#include <gtest/gtest.h>

using namespace karteno;
using namespace karteno::startuptest;

namespace {

INSTANTIATE_TEST_SUITE_P(PosixKinds, NotRegularReferenceFile,
                         ::testing::Combine(::testing::ValuesIn(karteno::testing::posixOnlyNotRegular),
                                            ::testing::Values(0, 1, 2)),
                         kindAndFileName);

} // namespace
