/*
 * Checks how level files are parsed, validated and loaded from a folder. One valid level, LEVEL,
 * serves as the base: a test swaps one piece of its text and expects either a DataError that names
 * the file, the member and the reason, or a level that loads. The folder test writes such texts to
 * disk and adds the rules that hold between files, namely numbering without gaps and at least one
 * level open to the random draw.
 */
#include "gameplay/levels/level_files.h"

#include "platform/core/errors.h"
#include "platform/core/launch.h"
#include "platform/core/resources.h"
#include "tests/support/stage.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace Testing {
namespace {

using namespace Corvane;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Type = LevelElement::Type;

// The numbers must balance for the level to be valid. Two reds on the board and one in the spawner
// fill the red bus of three seats, and three blues fill the blue one. Bus 1 is the blue bus, and
// its one reserved seat matches the one Reserved blue. Some positions name y before x, so that a
// replacement pattern for an element's cell does not hit them.
const std::string LEVEL = R"({"width": 4, "height": 3, "useInRandomizer": true,
"elementsData": [
 {"elementType": "Block_Red", "elementPosition": {"x": 0, "y": 0}, "specialEffectType": "Bomb", "bombCountDown": 3},
 {"elementType": "Block_Blue", "elementPosition": {"x": 2, "y": 0}, "specialEffectType": "HandShake", "handShakeUniqueNumber": 4},
 {"elementType": "Block_Blue", "elementPosition": {"x": 1, "y": 0}, "specialEffectType": "HandShake", "handShakeUniqueNumber": 4},
 {"elementType": "Block_Blue", "elementPosition": {"x": 0, "y": 1}, "specialEffectType": "Reserved"},
 {"elementType": "Block_Red", "elementPosition": {"x": 1, "y": 1}, "specialEffectType": "Hidden"},
 {"elementType": "Wall", "elementPosition": {"x": 0, "y": 2}},
 {"elementType": "Spawner", "elementPosition": {"x": 3, "y": 2}}],
"spawnerData": [{"elementPosition": {"y": 2, "x": 3}, "direction": "Left", "spawnQueue": ["Block_Red"]}],
"tutorialSteps": [{"elementPosition": {"y": 0, "x": 0}}],
"tutorialDescription": {"descriptionKey": "Advice", "canvasWorldPosition": {"x": 0, "y": 1, "z": -6}},
"busSpawnQueue": ["Block_Red", "Block_Blue"],
"reservedBusData": [{"busIndex": 1, "reserveCount": "One"}]})";

// Only the first match is replaced, so a pattern must be chosen by where it first occurs in LEVEL.
// One that does not occur at all makes replace throw std::out_of_range, as find then returns npos.
std::string LevelWith(const std::string& from, const std::string& to) {
    std::string text = LEVEL;
    return text.replace(text.find(from), from.size(), to);
}

TEST(LevelFiles, ReadEveryKindOfMemberAndDefaultTheRest) {
    const LevelData level = ParseLevel(LEVEL, "level.json");
    // LEVEL names neither the slots nor the coins, and its second element has no bomb count, so 5,
    // 20 and 2 are defaults.
    EXPECT_EQ(level.slotsCount, 5);
    EXPECT_EQ(level.coinsReward, 20);
    EXPECT_EQ(level.elementsData[0].bombCountDown, 3);
    EXPECT_EQ(level.elementsData[1].bombCountDown, 2);
    EXPECT_EQ(level.tutorialDescription.canvasWorldPosition, Vector3(0, 1, -6));
    // Counts the passengers that stand on the board; the red in the spawner's queue would make it
    // 6.
    EXPECT_EQ(level.GetBlocksAmount(), 5);
    EXPECT_EQ(level.GetSpawnersAmount(), 1);
    EXPECT_EQ(level.GetCratesAmount(), 1);

    // The lookup needs the cell and the type to agree: the same cell asked for as a wall gives
    // null.
    const SpawnerData* spawner = level.GetExtraData({3, 2}, {.elementType = Type::Spawner});
    ASSERT_TRUE(spawner);
    // Facing left from (3, 2), the spawner releases onto (2, 2).
    EXPECT_EQ(spawner->FrontCell(), (ElementPosition{2, 2}));
    EXPECT_FALSE(level.GetExtraData({3, 2}, {.elementType = Type::Wall}));
}

TEST(LevelFiles, RefuseABadLevelWithFileMemberAndReason) {
    // Each row holds the text to find, its replacement and the start of the expected error. A row
    // should break one rule only, since the parser reports a single error. Emptying the spawner's
    // queue, for instance, leaves two reds for three seats. Moving a hand-holder from (2, 0) to
    // (3, 0) parts it from its partner on (1, 0), and moving it to (2, 1) makes them merely
    // diagonal neighbours.
    const struct {
        const char *from, *to, *error;
    } cases[] = {
        {R"("height": 3,)", R"("height": 3)", "parse error"},
        {R"("width": 4,)", "", "width: 0 is not between"},
        {R"("width": 4,)", R"("width": 4, "slotsCount": -1,)", "slotsCount: -1 is less than 0"},
        {R"("Wall")", R"("Hedge")", "elementsData[5].elementType: unknown name"},
        {R"("x": 0, "y": 2)", R"("x": 4, "y": 2)", "elementsData[5].elementPosition: (4:2) is outside"},
        {R"("x": 0, "y": 2)", R"("x": 0, "y": -1)", "elementsData[5].elementPosition: (0:-1) is outside"},
        {R"("x": 0, "y": 2)", R"("x": 1, "y": 1)",
         "elementsData[5].elementPosition: the cell (1:1) is used twice"},
        {R"("Wall")", R"("Wall", "specialEffectType": "Ice")",
         "elementsData[5].specialEffectType: only a passenger"},
        {R"("Wall")", R"("Spawner")", "spawnerData: the spawner on (0:2) has no data"},
        {R"("Spawner")", R"("Wall")", "spawnerData[0].elementPosition: no spawner stands on (3:2)"},
        {R"(["Block_Red"]})", R"(["Block_Red"]}, {"elementPosition": {"x": 3, "y": 2}})",
         "spawnerData[1].elementPosition: the cell (3:2) is used twice"},
        {R"("Left")", R"("Right")", "spawnerData[0].direction: the spawner on (3:2) faces off the board"},
        {R"(["Block_Red"])", R"(["Block_Red", "Wall"])", "spawnerData[0].spawnQueue[1]: Wall is not"},
        {R"(["Block_Red"])", "[]",
         "busSpawnQueue: the passengers of Block_Red (2) do not match its seats (3)"},
        {R"("Block_Blue"])", R"("Block_Blue", "Block_Pink"])",
         "busSpawnQueue: the passengers of Block_Pink (0)"},
        {R"("Block_Blue"])", R"("Block_Blue", "Empty"])", "busSpawnQueue[2]: Empty is not"},
        {R"("One")", R"("Two")", "reservedBusData: the reserved passengers of Block_Blue (1)"},
        {R"("busIndex": 1)", R"("busIndex": 0)", "reservedBusData: the reserved passengers of Block_Red (0)"},
        {R"("busIndex": 1)", R"("busIndex": 2)",
         "reservedBusData: the reserved passengers of Block_Blue (1)"},
        {R"("y": 0, "x": 0)", R"("y": 0, "x": 3)",
         "tutorialSteps[0].elementPosition: no passenger stands on (3:0)"},
        {R"("y": 0, "x": 0)", R"("y": 3, "x": 0)", "tutorialSteps[0].elementPosition: (0:3) is outside"},
        {R"("x": 2, "y": 0)", R"("x": 3, "y": 0)", "elementsData: hand-holding group 4 is broken"},
        {R"("x": 2, "y": 0)", R"("x": 2, "y": 1)", "elementsData: hand-holding group 4 is broken"},
    };
    for (const auto& [from, to, error] : cases) {
        const std::string text = LevelWith(from, to);
        // The file name is joined to the expected text, so the message must carry the name
        // directly before the member.
        EXPECT_THAT([&] { ParseLevel(text, "bad.json"); },
                    ThrowsMessage<DataError>(HasSubstr(std::string("bad.json: ") + error)));
    }
}

TEST(LevelFiles, AcceptWhatTheRulesTakeInTheirStride) {
    // Three reservations result. The first for bus 1 counts, the second for the same bus is
    // ignored, and bus 9 lies past the queue of two, so one seat stays reserved.
    const std::string idleReservations = R"("One"}, {"busIndex": 1, "reserveCount": "Two"}, {"busIndex": 9})";
    EXPECT_EQ(ParseLevel(LevelWith(R"("One"})", idleReservations), "level.json").GetReservedSeats(1), 1);
    // The hidden red on (1, 1) becomes a hand-holder without a group number, and no other
    // passenger joins it.
    EXPECT_NO_THROW(ParseLevel(LevelWith(R"("Hidden")", R"("HandShake")"), "level.json")) << "a group of one";
}

TEST(LevelFiles, AFolderNeedsUnbrokenNumbersAndALevelToDraw) {
    Stage stage;
    Folders& folders = Services::Get<Folders>();
    // Resources are now looked up in the persistent folder, so the loader reads the files written
    // below.
    folders.data = folders.persistent;
    std::filesystem::create_directories(Resources::PathOf("levels"));
    const auto write = [](const char* file, const std::string& text) {
        std::ofstream(Resources::PathOf(file)) << text;
    };

    // The first "true" in LEVEL is the randomizer flag, so this level cannot be drawn. The README
    // beside it must be passed over: the error is about the draw, not about parsing.
    write("levels/001.json", LevelWith("true", "false"));
    write("levels/README.md", "Not a level.");
    EXPECT_THAT([] { LoadLevels(); }, ThrowsMessage<DataError>(HasSubstr("no level to draw")));

    // This level can be drawn, which leaves the gap at 002 as the only reason to refuse the
    // folder.
    write("levels/003.json", LevelWith("true", R"(true, "note": "third")"));
    EXPECT_THAT([] { LoadLevels(); }, ThrowsMessage<DataError>(HasSubstr("levels/002.json")));

    write("levels/002.json", LEVEL);
    // File numbers start at 1 and list indexes at 0, so 003.json is found at index 2. The
    // unflagged first level does no harm once others can be drawn.
    EXPECT_EQ(LoadLevels().at(2).note, "third");
}

} // namespace
} // namespace Testing
