/*
 * Runs the coin balance through shortening, limits, events and saving, then through three pieces
 * of UI that read it. The balance tests drive the static CurrenciesController with COINS, which
 * starts at 50 on a WalletStage, and the later expected numbers follow from that start. Listeners
 * collect the announced differences in order, while the UI tests change the balance and read
 * texts, sprites and sizes back.
 */
#include "framework/currency/currencies_helper.h"
#include "framework/currency/currencies_ui_controller.h"
#include "framework/currency/currency_ui_panel_simple.h"
#include "tests/framework/currency/wallet_stage.h"

#include <gtest/gtest.h>

#include <climits>

namespace Testing {
namespace {

TEST(Currencies, AmountsAreShortenedWithTheDevicesSeparator) {
    Stage stage;
    // Amounts keep three significant digits and trailing zeros are dropped, so 1234 gives 1.23K
    // and 9999 rounds up to 10K. The exception is 999999, which stays at 999K instead of becoming
    // 1000K. Negative amounts are not shortened.
    const std::pair<int, const char*> cases[] = {
        {0, "0"},        {999, "999"},     {-5000, "-5000"}, {1000, "1K"},    {1050, "1.05K"},
        {1234, "1.23K"}, {1500, "1.5K"},   {9999, "10K"},    {12000, "12K"},  {12345, "12.3K"},
        {99999, "100K"}, {123456, "123K"}, {999999, "999K"}, {1000000, "1M"}, {INT_MAX, "2.15B"},
    };
    for (const auto& [amount, text] : cases) EXPECT_EQ(CurrenciesHelper::Format(amount), text);

    stage.device->locale = "de-DE";
    stage.RelaunchAfter();
    EXPECT_EQ(CurrenciesHelper::Format(1500), "1,5K");
}

TEST(Currencies, EveryChangeIsAnnouncedAndSaved) {
    WalletStage stage;
    EXPECT_EQ(CurrenciesController::Get(COINS), 50);
    std::vector<int> differences;
    CurrenciesController::SubscribeGlobalCallback(nullptr,
                                                  [&](Currency&, int by) { differences.push_back(by); });
    CurrenciesController::Set(COINS, 10);
    CurrenciesController::Add(COINS, 5);
    CurrenciesController::Substract(COINS, 15);
    // Set announces 0 even though it moved the balance from 50 to 10; the other two announce what
    // they applied. The balance runs 50, 10, 15, 0.
    EXPECT_EQ(differences, (std::vector{0, 5, -15}));

    stage.RelaunchAfter();
    // A saved 0 must come back as 0 and not be taken for a missing value, which would give the
    // starting 50.
    EXPECT_EQ(CurrenciesController::Get(COINS), 0);
}

TEST(Currencies, ABalanceStopsAtItsLimitsAndItsEventsCarryWhatWasApplied) {
    WalletStage stage;
    // Wider than int, so summing the announced differences cannot overflow while the balance sits
    // at its limit.
    int64_t total = CurrenciesController::Get(COINS);
    std::vector<int> differences;
    CurrenciesController::SubscribeGlobalCallback(nullptr, [&](Currency&, int by) {
        differences.push_back(by);
        total += by;
    });
    CurrenciesController::Add(COINS, INT_MAX);
    EXPECT_EQ(CurrenciesController::Get(COINS), INT_MAX);
    EXPECT_EQ(total, INT_MAX);
    // Subtracting a negative amount adds, and INT_MIN has no positive int counterpart. At the
    // upper limit nothing can be applied, so the event carries 0.
    CurrenciesController::Substract(COINS, INT_MIN);
    EXPECT_EQ(CurrenciesController::Get(COINS), INT_MAX);
    CurrenciesController::Substract(COINS, 7);
    CurrenciesController::Add(COINS, 100);
    EXPECT_EQ(total, INT_MAX);
    EXPECT_EQ(differences, (std::vector{INT_MAX - 50, 0, -7, 7}));

    // From -10, taking INT_MAX would pass INT_MIN by 9, so only INT_MIN + 10 is applied and
    // announced.
    CurrenciesController::Set(COINS, -10);
    CurrenciesController::Substract(COINS, INT_MAX);
    EXPECT_EQ(CurrenciesController::Get(COINS), INT_MIN);
    EXPECT_EQ(differences.back(), INT_MIN + 10);
}

TEST(Currencies, ACounterFollowsTheBalanceOnlyIfAskedTo) {
    WalletStage stage;
    for (const bool follows : {true, false}) {
        // The first pass leaves 1500 behind, so the balance is put back to 50 before the next
        // panel is made.
        CurrenciesController::Set(COINS, 50);
        const Prefab prefab = UIPrefab("Coins", [follows](RectTransform& root) {
            auto& panel = root.Object().AddComponent<CurrencyUIPanelSimple>();
            panel.text = WalletStage::AddPart<Text>(root);
            panel.updateOnChange = follows;
        });
        auto& panel = *prefab.Instantiate().GetComponent<CurrencyUIPanelSimple>();
        CurrenciesController::Add(COINS, 1450);
        EXPECT_EQ(panel.text->GetText(), follows ? "1.5K" : "50");
        panel.Redraw();
        EXPECT_EQ(panel.text->GetText(), "1.5K");
    }
}

TEST(Currencies, AButtonShowsItsPriceAndTakesItOnceWhileItIsAffordable) {
    WalletStage stage;
    UICurrencyButton& button = WalletStage::AddCurrencyButton(RectTransform::Create("Offer"));
    int purchases = 0;
    button.Purchased().Add([&] { ++purchases; });
    button.Init(10, COINS);
    // A second Init replaces the price and must not hook up the click twice: the next click takes
    // 20 once, leaving 30.
    button.Init(20, COINS);
    EXPECT_EQ(button.buttonText->GetText(), "20");

    button.button->OnPointerClick({});
    EXPECT_EQ(CurrenciesController::Get(COINS), 30);
    // The first tap takes the balance from 30 to 10; the second finds less than 20 and buys
    // nothing.
    for (int tap = 0; tap < 2; ++tap) button.button->OnPointerClick({});
    EXPECT_EQ(purchases, 2);
    EXPECT_FALSE(button.button->interactable);
    EXPECT_EQ(button.buttonImage->sprite, button.disabledButtonSprite);

    button.SetActive(false);
    // The balance reaches exactly 20 while the button is inactive, so it must check the price
    // again when it is switched back on.
    CurrenciesController::Add(COINS, 10);
    button.SetActive(true);
    EXPECT_TRUE(button.button->interactable);
}

TEST(Currencies, ABarHidesAnEmptyPanelAfterAWhileUnlessItFillsAgain) {
    WalletStage stage;
    CurrenciesController::GetCurrency(COINS).data.displayAlways = false;
    auto& bar = RectTransform::Create("Bar").Object().AddComponent<CurrenciesUIController>();
    bar.parentTrasnform = bar.GetTransform();
    bar.panelObject = UIPrefab("Panel", [](RectTransform& root) {
        auto& panel = root.Object().AddComponent<CurrencyUI>();
        panel.amountText = WalletStage::AddPart<Text>(root);
        panel.icon = WalletStage::AddPart<Image>(root);
        panel.canvasGroup = root.Object().AddComponent<CanvasGroup>();
        panel.layoutElement = root.Object().AddComponent<LayoutElement>();
    });
    bar.Init(CurrenciesController::Currencies());
    // Looked up afresh on each use, because the panel found earlier may be gone by then.
    const auto shown = [&] { return bar.Object().GetComponentInChildren<CurrencyUI>(); };

    CurrenciesController::Set(COINS, 0);
    stage.Wait(4s);
    CurrenciesController::Set(COINS, 123);
    // Eight seconds have passed since the balance was emptied, longer than the hiding takes, so
    // the refill must have called it off.
    stage.Wait(4s);
    ASSERT_TRUE(shown());
    EXPECT_EQ(shown()->GetRectTransform().Size(), Vector2(240, 115));

    CurrenciesController::Set(COINS, 0);
    stage.Wait(4.9s);
    ASSERT_TRUE(shown());
    stage.Wait(1s);
    EXPECT_FALSE(shown());

    CurrenciesController::Add(COINS, 7);
    stage.Wait(0.5s);
    ASSERT_TRUE(shown());
    // A panel that comes back after hiding must have its full alpha and height again.
    EXPECT_EQ(shown()->canvasGroup->alpha, 1);
    EXPECT_EQ(shown()->layoutElement->preferredHeight, 115);
}

} // namespace
} // namespace Testing
