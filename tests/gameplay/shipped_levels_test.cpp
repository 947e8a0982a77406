/*
 * Loads the shipped levels on a plain stage and expects exactly 100.
 */
#include "gameplay/levels/level_files.h"
#include "tests/support/stage.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

TEST(ShippedLevels, AllPassTheChecksMadeAtLoad) {
    Stage stage;
    EXPECT_EQ(Corvane::LoadLevels().size(), 100u);
}

} // namespace
} // namespace Testing
