#pragma once

#include "framework/common.h"
#include "platform/desktop/local_consent.h"
#include "tests/support/stage.h"

#include <string>
#include <string_view>

namespace Testing {

using namespace Pellio;

/// How a launch that asks for consent to ads is answered.
enum class ConsentAnswer {
    Grant,
    Refuse,
    /// The form stays for the test to answer.
    Unanswered,
};

struct PlayerSetup {
    Vector2Int screen{540, 960};
    std::string locale = "en-US";

    /// Runs at every launch before the first scene loads: for further back ends and prepared files.
    std::function<void()> beforeLaunch;

    /// Whether each launch runs on until the loading screen has gone.
    bool skipLoading = true;
    /// Each launch has the desktop's consent service, which asks in a form at the first launch and keeps
    /// the answer; `beforeLaunch` may provide another. The player answers the form as soon as it shows.
    ConsentAnswer consent = ConsentAnswer::Grant;
    /// Whether the menu may show its daily popups. Without them, every launch finds both promotions
    /// shown at the end of time, so that they never cover the menu.
    bool dailyPopups = false;
};

/// The shipped game, played through the screen. Things are found by the names of their objects, and only
/// while they are shown. A tap is sent to where the thing is, so a covered or hidden one fails the test.
class Player : public Stage {
public:
    explicit Player(PlayerSetup setup = {});

    bool Sees(std::string_view name) const { return Find(name) != nullptr; }
    void Tap(std::string_view name);

    /// A first launch opens on the tutorial level: this waits a second in it, quits it through its menu as a
    /// player would, and waits for the menu to settle.
    void LeaveTheTutorial();

    /// The first text shown on or under the object.
    std::string Reads(std::string_view name) const;

    /// Null when nothing of that name is shown.
    GameObject* Find(std::string_view name) const;

private:
    void Start(Application& application) override;
    void BeforeFrame() override;

    PlayerSetup setup;
    /// The launch's consent service when it is the local one, whose answers each frame waits for, so
    /// that a launch takes the same frames every time.
    Platform::LocalConsent* consent = nullptr;
    bool isConsentFormNew = false;
};

} // namespace Testing
