/*
 * Checks both builds of the invariant macro: one evaluates the condition and logs a failure with
 * its place and text, the other does not run it.
 */
#include "platform/core/invariant.h"
#include "tests/support/test_back_ends.h"

#include <gmock/gmock.h>

#include <string>

namespace Testing {
namespace {

using testing::HasSubstr;

TEST(Invariant, ABrokenOneIsLoggedWithItsFileAndLineInSanitizedBuildsAndCostsNothingElsewhere) {
    LogRecorder log;
    int evaluated = 0;
    STAVORO_INVARIANT(++evaluated > 0);
    // The macro must stay on the very next line, or the expected line number no longer matches.
    const int line = __LINE__ + 1;
    STAVORO_INVARIANT(evaluated < 0);
    static_cast<void>(line);
#ifdef STAVORO_SANITIZED
    EXPECT_EQ(evaluated, 1);
    const std::vector<std::string> errors = log.TakeAllErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("tests/platform/core/invariant_test.cpp:" + std::to_string(line) + ":"));
    EXPECT_THAT(errors[0], HasSubstr("evaluated < 0"));
#else
    EXPECT_EQ(evaluated, 0) << "the condition is compiled, never run";
#endif
}

} // namespace
} // namespace Testing
