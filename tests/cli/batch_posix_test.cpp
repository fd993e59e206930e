// karteno-cli batch given a table of the kinds that only POSIX systems have:
// a FIFO, a device, a socket.

#include "batchtest.h"

#include <gtest/gtest.h>

namespace karteno {
namespace {

using namespace batchtest;

INSTANTIATE_TEST_SUITE_P(PosixKinds, NotRegularTableTest, ::testing::ValuesIn(testing::posixOnlyNotRegular),
                         kindCaseName);

} // namespace
} // namespace karteno
