/*
 * Builds the form on a canvas of its own, a dimmed backdrop with a card on it, and returns without
 * waiting. The choice arrives later, when the handler given to AnswerOnce logs it and passes it to
 * the caller's callback.
 */
#include "scenes/consent/test_consent_form.h"

#include "platform/core/log.h"
#include "scenes/kit/kit.h"
#include "scenes/sorting_orders.h"

namespace Scenes {
namespace {

/// Over the loading screen that waits for the answer, below the test ads.
constexpr int TEST_CONSENT_ORDER = SortingOrder::TEST_ADS - 1;

} // namespace

void AskTestConsent(std::function<void(bool agree)> answer) {
    Log::Info("The test consent form asks whether ads may be shown.");
    RectTransform& root = RectTransform::Create("Test consent");
    ScreenCanvas(root, TEST_CONSENT_ORDER);
    const Image& dim = Dim(root, 0.55f);

    Image& card = Panel(dim, "ui/tile", {.size = {940, 1040}, .anchor = Anchor::CENTER});
    card.color = Palette::CREAM;
    card.raycastTarget = true;

    Image& ribbon = Panel(card, "ui/badge", {.size = {620, 96}, .anchor = Anchor::TOP, .at = {0, -80}});
    ribbon.color = Palette::GOLD;
    Label(ribbon, Key("Test_consent_title"), 48, Fill(Insets::All(10)), LabelStyle::Ink);
    Label(card, Key("Test_consent_question"), 58,
          {.size = {820, 330}, .anchor = Anchor::TOP, .at = {0, -320}}, LabelStyle::Ink);
    Label(card, Key("Test_consent_note"), 40, {.size = {820, 200}, .anchor = Anchor::TOP, .at = {0, -590}},
          LabelStyle::Ink);

    // The two buttons are of equal size and mirror each other about the card's middle: 400 wide at
    // 215 to either side leaves a gap of 30 between them.
    Button& refuse = TextButton(card, "Refuse", Key("Test_consent_refuse"), ButtonStyle::Neutral,
                                {.size = {400, 170}, .anchor = Anchor::BOTTOM, .at = {-215, 140}});
    Button& agree = TextButton(card, "Agree", Key("Test_consent_agree"), ButtonStyle::Confirm,
                               {.size = {400, 170}, .anchor = Anchor::BOTTOM, .at = {215, 140}});

    // The callback is moved into the handler because the buttons outlive this call. It runs after
    // the log line, so the answer is recorded before the caller acts on it.
    AnswerOnce(root, refuse, agree, [answer = std::move(answer)](bool choice) {
        Log::Info("The test consent form was answered: {}.", choice ? "agreed" : "refused");
        answer(choice);
    });
}

} // namespace Scenes
