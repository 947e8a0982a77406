/*
 * Launches the game with a prepared setup and plays it by object names. Start installs services
 * and saved data before the scenes load, and BeforeFrame answers the consent form once it has been
 * asked for. Tap and Reads both go through Find, so they work only on what is shown at that
 * moment.
 */
#include "tests/player/player.h"

#include "monetisation/popups/shop_item_promo_handler.h"
#include "monetisation/promo/promo_preferences.h"
#include "platform/text/text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_system.h"
#include "platform/ui/events/event_system.h"
#include "scenes/consent/test_consent_form.h"
#include "scenes/scenes.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

template <class Kind>
Kind* FirstShown(const GameObject& object) {
    for (Kind* graphic : object.GetComponentsInChildren<Kind>())
        if (CanvasSystem::IsShown(*graphic)) return graphic;
    return nullptr;
}

} // namespace

// The base is told not to launch, because during its constructor a virtual call would not reach
// this class's Start and the setup would not exist yet. The parameter hides the member and has
// been moved from, hence this->setup.
Player::Player(PlayerSetup setup) : Stage(NotLaunched{}), setup(std::move(setup)) {
    window->size = this->setup.screen;
    device->locale = this->setup.locale;
    Launch();
}

void Player::Start(Application& application) {
    auto desktopConsent = std::make_shared<LocalConsent>();
    desktopConsent->formRequired = true;
    desktopConsent->askPlayer = [this](std::function<void(bool agree)> answer) {
        Scenes::AskTestConsent(std::move(answer));
        // Only notes the form; the tap waits for a later BeforeFrame.
        isConsentFormNew = true;
    };
    Services::Provide<ConsentService>(desktopConsent);
    isConsentFormNew = false;
    if (setup.beforeLaunch) setup.beforeLaunch();
    // Looked up after beforeLaunch, which may have provided another service; one of another kind
    // gives null, and BeforeFrame then skips the wait.
    consent = dynamic_cast<LocalConsent*>(Services::Find<ConsentService>());
    if (!setup.dailyPopups) {
        // Written after beforeLaunch, so it replaces any promotion times saved there.
        const DateTime never(DateTime::MAX_TICKS, DateTimeKind::Local);
        ShopPromoPreferenceManager::SaveLastShownTime(never);
        CrossPromoPreferenceManager::SaveLastShownTime(never);
    }
    application.Start(Scenes::All());
    if (!setup.skipLoading) return;
    const Ref<GameObject> loadingScreen = Find("Loading screen");
    EXPECT_TRUE(WaitUntil([&] { return !loadingScreen; })) << "The loading screen never went";
}

void Player::BeforeFrame() {
    if (consent) consent->Answers().WaitUntilIdle();
    // The exchange clears the flag even when the form is left unanswered, so each form is handled
    // once.
    if (!std::exchange(isConsentFormNew, false) || setup.consent == ConsentAnswer::Unanswered) return;
    Tap(setup.consent == ConsentAnswer::Grant ? "Agree" : "Refuse");
}

GameObject* Player::Find(std::string_view name) const {
    for (const RectTransform* rect : FindComponents<RectTransform>())
        if (rect->Name() == name && FirstShown<Graphic>(rect->Object())) return &rect->Object();
    return nullptr;
}

void Player::LeaveTheTutorial() {
    Wait(1s);
    Tap("Menu");
    Tap("Quit");
    Wait(1.5s);
}

void Player::Tap(std::string_view name) {
    const GameObject* target = Find(name);
    // A failed ASSERT leaves only this method: no press is sent, but the calling test runs on.
    ASSERT_TRUE(target) << '"' << name << "\" is not shown";

    const RectTransform& rect = RectTransform::Of(*target);
    const Vector2 point = LocalPointToScreen(rect, rect.GetRect().Center());
    ASSERT_TRUE(window->SafeArea().Contains(point)) << '"' << name << "\" is off the screen";

    // Asks what a press would really hit, so a popup lying over the target fails here instead of
    // taking the tap.
    const GameObject* hit = EventSystem::Raycast(point);
    ASSERT_TRUE(hit && hit->GetTransform().IsChildOf(rect))
        << "A press on \"" << name << "\" would reach " << (hit ? hit->name : "nothing");
    TapAt(point);
}

std::string Player::Reads(std::string_view name) const {
    const GameObject* object = Find(name);
    const Text* text = object ? FirstShown<Text>(*object) : nullptr;
    // ASSERT cannot be used in a method that returns a value, so a miss is recorded and an empty
    // string returned.
    EXPECT_TRUE(text) << '"' << name << "\" shows no text";
    return text ? text->GetText() : "";
}

} // namespace Testing
