/*
 * Runs the skins controller with two databases, hats and coats, and follows unlocking and
 * selecting through events, saves and relaunches. StartSkins builds the controller anew for each
 * launch, and a test may pass another list of hats to stand for changed content. The offers are
 * user interface objects that give the beret and must hide once it is owned. A WalletStage has to
 * exist before any of this is built.
 */
#include "framework/rewards/currency_rewards_holder.h"
#include "framework/skins/skin_reward.h"
#include "framework/skins/skins_controller.h"
#include "tests/framework/currency/wallet_stage.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

// Hat and Coat add nothing to their base. They are separate types so that each database is a type
// of its own, by which the controller's templates can find it.
struct Hat final : AbstractSkinData {};
struct Coat final : AbstractSkinData {};
using Hats = GenericSkinsDatabase<Hat>;
using Coats = GenericSkinsDatabase<Coat>;

template <class Database>
std::shared_ptr<Database> DatabaseOf(const std::vector<std::string>& ids) {
    auto database = std::make_shared<Database>();
    for (const std::string& id : ids) database->skins.emplace_back().id = id;
    return database;
}

// The order of the ids matters, because the first skin of a database is the one it starts on.
SkinsController& StartSkins(const std::vector<std::string>& hats = {"cap", "beret"}) {
    auto& skins = GameObject::Create("Skins").AddComponent<SkinsController>();
    skins.handler.skinProviders = {DatabaseOf<Hats>(hats), DatabaseOf<Coats>({"parka", "cape"})};
    skins.Init();
    return skins;
}

GameObject& AddBeretOffer() {
    const Prefab prefab = UIPrefab("Offer", [](RectTransform& root) {
        root.Object().AddComponent<CurrencyRewardsHolder>().currencyButton =
            WalletStage::AddCurrencyButton(root);
        auto& reward = root.Object().AddComponent<SkinReward>();
        reward.skinID = "beret";
        // Without this flag the offer would have no reason to disappear when the beret is owned.
        reward.disableIfSkinIsUnlocked = true;
    });
    return prefab.Instantiate();
}

TEST(Skins, EachDatabaseStartsOnItsFirstSkinAndKeepsItsOwnSelection) {
    WalletStage stage;
    std::vector<std::string> heard;
    // The listeners are in place before the controller starts, so the list checked below also
    // shows that the skins given at the start are not announced.
    SkinsController::SkinUnlocked().Add([&](ISkinData* skin) { heard.push_back("unlocked " + skin->ID()); });
    SkinsController::SkinSelected().Add([&](ISkinData* skin) { heard.push_back("selected " + skin->ID()); });
    SkinsController& skins = StartSkins();
    EXPECT_EQ(skins.GetUnlockedSkins<Hats>(), std::vector{skins.GetSelectedSkin<Hats>()});
    EXPECT_TRUE(skins.IsSkinSelected("cap"));

    // With true the skin is selected as well, and the unlock is announced before the selection.
    skins.UnlockSkin("beret", true);
    // No database has this id. The call logs an error, raises no event and leaves the beret
    // selected.
    skins.SelectSkin("bowler");
    EXPECT_FALSE(skins.IsSkinUnlocked("bowler"));
    EXPECT_EQ(stage.log.TakeErrors("There are no skin with id:'bowler'"), 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"unlocked beret", "selected beret"}));
    EXPECT_FALSE(skins.IsSkinSelected("cap"));
    // The changes to the hats must not move the selection in the coats.
    EXPECT_EQ(skins.GetSelectedSkin<Coats>()->id, "parka");
}

TEST(Skins, AnUnlockAloneAndASelectionAloneEachReachTheDisk) {
    WalletStage stage;
    const auto changeThenCrash = [&](const std::function<void(SkinsController&)>& change) {
        SkinsController& skins = StartSkins();
        // The forced save uses up any mark left by starting. The unforced save further down then
        // writes only if the change itself asked for it, and the crash gives no later chance to
        // save.
        SaveController::Save(true, false);
        change(skins);
        SaveController::Save(false, false);
        stage.CrashAndRelaunch();
    };
    // One change per launch, so that neither can carry the other to the disk.
    changeThenCrash([](SkinsController& skins) { skins.UnlockSkin("cape"); });
    changeThenCrash([](SkinsController& skins) { skins.SelectSkin("beret"); });

    const SkinsController& skins = StartSkins();
    EXPECT_TRUE(skins.IsSkinUnlocked("cape"));
    EXPECT_TRUE(skins.IsSkinSelected("beret"));
}

TEST(Skins, ASelectedSkinThatWasWithdrawnGivesWayToTheFirst) {
    WalletStage stage;
    StartSkins().UnlockSkin("beret", true);
    stage.RelaunchAfter();
    // The beret is gone from this list. The first skin, the fez, is unlocked and selected in its
    // place, although the cap is still on offer and was owned from the first launch.
    EXPECT_TRUE(StartSkins({"fez", "cap"}).IsSkinUnlocked("fez"));
    EXPECT_TRUE(SkinsController::Instance()->IsSkinSelected("fez"));
    stage.RelaunchAfter();
    // An empty database has no first skin to fall back on, so the selection is null.
    EXPECT_EQ(StartSkins({}).GetSelectedSkin<Hats>(), nullptr);
}

TEST(Skins, AnOfferOfAnOwnedSkinIsHiddenWhicheverIsSetUpFirst) {
    WalletStage stage;
    const SkinsController& skins = StartSkins();
    // Built while the beret is still locked, so it has to react when the other offer is taken.
    GameObject& rival = AddBeretOffer();
    AddBeretOffer().GetComponentInChildren<Button>()->OnPointerClick({});
    EXPECT_TRUE(skins.IsSkinSelected("beret"));
    EXPECT_FALSE(rival.ActiveSelf());
    EXPECT_FALSE(AddBeretOffer().ActiveSelf());

    stage.RelaunchAfter();
    // Now the offer exists before the controller, so it cannot know yet that the beret is owned.
    // One frame after the start it must have found out.
    GameObject& early = AddBeretOffer();
    StartSkins();
    stage.Frame();
    EXPECT_FALSE(early.ActiveSelf());
}

} // namespace
} // namespace Testing
