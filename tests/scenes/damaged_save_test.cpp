// A save whose records hold members of the wrong type or out of their range, as a launch of the whole game
// meets it: each such member takes its default, with one error that names the record and the member, and
// the default is what the next write keeps.

#include "framework/currency/currencies_controller.h"
#include "framework/save/save_controller.h"
#include "framework/save/save_format.h"
#include "gameplay/board/level_controller.h"
#include "gameplay/powerups/pu_controller.h"
#include "platform/core/files.h"
#include "tests/player/player.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using namespace Corvane;
using namespace Corvane::Stavoro;

TEST(DamagedSave, AMemberOfTheWrongTypeOrOutOfItsRangeTakesItsDefaultWithOneError) {
    struct Case {
        const char* record;
        const char* json;
        const char* error;
        std::function<int()> value;
        int expected;
        const char* written;
    };
    const auto coins = [] { return CurrenciesController::Get(CurrencyType::Coins); };
    const Case cases[] = {
        {"currency:0", R"({"amount":"70"})", "amount: expected a whole number", coins, 50, R"("amount":50)"},
        {"currency:0", R"({"amount":99999999999})", "amount: 99999999999 is not between", coins, 50,
         R"("amount":50)"},
        {"currency:0", R"({"amount":-500})", "amount: -500 is less than 0", coins, 50, R"("amount":50)"},
        // The level counter's start-up migration then takes the display number, a level that can be played.
        {"level", R"({"MaxReachedLevelIndex":-7,"RealLevelNumber":5,"DisplayLevelNumber":5})",
         "MaxReachedLevelIndex: -7 is not between 0 and 1000000",
         [] { return LevelController::MaxReachedLevelIndex(); }, 5, R"("MaxReachedLevelIndex":5)"},
        {"powerUp_Undo", R"({"Amount":-100,"IsUnlocked":true})", "Amount: -100 is less than 0",
         [] { return PUController::Amount(PUType::Undo); }, 2, R"({"Amount":2,"IsUnlocked":true})"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.json);
        Player player({.beforeLaunch = [&each] {
            const SavedDataContainer record{NameHash(each.record), std::make_shared<std::string>(each.json)};
            Files::WriteAtomically(Files::PersistentPath("save"), EncodeSave({.saveObjects = {record}}));
        }});
        EXPECT_EQ(player.log.TakeErrors(fmt::format("The save record \"{}\": {}", each.record, each.error)),
                  1);
        EXPECT_EQ(each.value(), each.expected);

        SaveController::Save(true, false);
        const GlobalSave written = SaveController::GetGlobalSave();
        const auto stored =
            std::ranges::find(written.saveObjects, NameHash(each.record), &SavedDataContainer::hash);
        ASSERT_NE(stored, written.saveObjects.end());
        EXPECT_NE(stored->json->find(each.written), std::string::npos) << *stored->json;
    }
}

} // namespace
} // namespace Testing
