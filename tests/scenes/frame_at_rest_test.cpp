#include "platform/desktop/snapshot.h"
#include "tests/player/fixture_level.h"
#include "tests/support/allocations.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

// A frame that allocates at rest grows the heap's churn with every second of play, and on a phone it is the
// first thing that makes a steady frame stutter.
TEST(FrameAtRest, AFullBoardUnderTheInGamePageAllocatesNothingWhetherDrawnOrNot) {
    Player player;
    PlayFixtureLevel(FullBoard(), 1);
    player.Wait(4s);
    EXPECT_EQ(CountAllocations([&] { player.Frame(30); }), 0u);

    size_t drawnAllocations = 0;
    const auto snapshot = Platform::Snapshot::Take([&] {
        // The first drawn frames copy meshes, sprites and glyphs to the device.
        player.Frame(10);
        drawnAllocations = CountAllocations([&] { player.Frame(30); });
    });
    EXPECT_EQ(drawnAllocations, 0u);
    EXPECT_GT(snapshot.statistics.drawCalls, 0);
}

} // namespace
} // namespace Testing
