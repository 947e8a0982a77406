/*
 * Prepares a store review at start-up and spends it when the player agrees in the rating popup.
 * CreateComponent starts LoadReview, which fills playReviewInfo; until then CanShowRatePopup
 * refuses. RateApp::OpenIfAllowed shows the popup, its rate button calls TryShowGameReview, and
 * ShowReview updates the stored limits after a successful answer. The module and the popup find
 * each other through one shared RatingState, while the win count, the shown count and the last
 * review time live in the preferences.
 */
#include "monetisation/review/rating_service.h"

#include "framework/audio/audio_controller.h"
#include "framework/tween/tween.h"
#include "framework/ui/pages/ui_controller.h"
#include "monetisation/popups/pop_up_manager.h"
#include "platform/core/date_time.h"
#include "platform/core/launch.h"
#include "platform/core/log.h"
#include "platform/core/preferences.h"
#include "platform/scene/game_object.h"

namespace Pellio {
namespace {

using Platform::ReviewService;

// Compared with "greater than", so the second win is the first that allows a review.
constexpr int WINS_BEFORE_REVIEW = 1;

// `started` is the module made at start-up and `fresh` a stand-by for calls before it exists.
// `popup` is set while the rating popup is open, and RateApp::IsOpened relies on it.
struct RatingState {
    std::shared_ptr<RatingServiceInitModule> started;
    std::shared_ptr<RatingServiceInitModule> fresh;
    Prefab popupPrefab;
    Ref<RateApp> popup;
};

RatingState& State() {
    return Launch::State<RatingState>();
}

Routine LoadReview(std::weak_ptr<RatingServiceInitModule> module, ReviewService* reviews,
                   std::shared_ptr<const ReviewService::Operation>* into) {
    auto request = reviews->RequestReviewFlow();
    while (!request->isDone) co_await WaitForNextFrame();
    // `into` points at a field of the module, so it may be written only while the module still
    // exists. This check has to stay after the wait and before the write.
    if (module.expired()) co_return;
    if (request->errorCode == ReviewService::NO_ERROR) {
        Log::Info("Loaded Review");
        *into = request;
    } else {
        Log::Info("Could not Load Review: error {}", request->errorCode.load());
    }
}

Routine ShowReview(std::weak_ptr<RatingServiceInitModule> weak, ReviewService* reviews,
                   std::shared_ptr<const ReviewService::Operation> info) {
    auto launch = reviews->LaunchReviewFlow(std::move(info));
    while (!launch->isDone) co_await WaitForNextFrame();
    // Locked after the wait, so that the module stays alive through the three updates below.
    const auto module = weak.lock();
    if (!module) co_return;
    if (launch->errorCode == ReviewService::NO_ERROR) {
        Log::Info("Showed the Review");
        // These three go together: the time starts the month's pause, the wins begin again and one
        // of the allowed reviews is used. A failed launch changes none of them, so it does not
        // count against the limits.
        module->SaveRatingTime();
        module->ResetTotalWin();
        module->UpdateRateAppShownCount();
    } else {
        Log::Info("Could Not Show Review");
    }
}

} // namespace

void RatingServiceInitModule::CreateComponent() {
    // The started module is the one the game asks; a copy keeps this record's settings.
    auto module = std::make_shared<RatingServiceInitModule>(*this);
    // Stored before the routine starts, because this is the owner that keeps the module alive once
    // the local pointer is gone.
    State().started = module;
    RateApp::SetPrefab(rateAppPrefab);
    module->reviewManager = Services::Find<ReviewService>();
    // Returning here leaves playReviewInfo empty, which alone keeps CanShowRatePopup false on this
    // module.
    if (!module->reviewManager || module->GetRateAppShownCount() >= MAX_REVIEWS) return;
    // No owner: the review service lasts for the launch, and the routine holds the module only weakly.
    Tween::InvokeCoroutine(LoadReview(module, module->reviewManager, &module->playReviewInfo));
}

RatingServiceInitModule& RatingServiceInitModule::Instance() {
    RatingState& state = State();
    if (state.started) return *state.started;
    // Made on the first call before start-up and then reused. It is not dropped when the started
    // module arrives, so references handed out earlier stay valid.
    if (!state.fresh) state.fresh = std::make_shared<RatingServiceInitModule>();
    return *state.fresh;
}

bool RatingServiceInitModule::CanShowRatePopup() const {
    return playReviewInfo && HasMonthPassed() && GetRateAppShownCount() < MAX_REVIEWS &&
           GetTotalWins() > WINS_BEFORE_REVIEW;
}

void RatingServiceInitModule::TryShowGameReview() {
    if (!CanShowRatePopup()) return;
    // A later review needs a new request, which only the next launch prepares.
    auto info = std::exchange(playReviewInfo, nullptr);
    RatingState& state = State();
    // Shares ownership only if this is the started module; otherwise the pointer is empty and
    // ShowReview records nothing.
    std::weak_ptr<RatingServiceInitModule> self =
        state.started.get() == this ? state.started : std::shared_ptr<RatingServiceInitModule>();
    // No owner: the sheet answers after whatever page asked for it may have gone; `self` is weak.
    Tween::InvokeCoroutine(ShowReview(self, reviewManager, std::move(info)));
}

int RatingServiceInitModule::GetRateAppShownCount() const {
    return Preferences::GetInt(rateAppShownCount, 0);
}

bool RatingServiceInitModule::HasMonthPassed() const {
    // No stored time means that no review has been recorded yet, so there is nothing to wait for.
    if (!Preferences::HasKey(timeOfRating)) return true;
    const DateTime then = DateTime::FromUnixSeconds(Preferences::GetInt(timeOfRating, 0));
    const DateTime now = DateTime::UtcNow();
    // Counts calendar months, not days: 31 January to 1 February gives 1 and passes, 1 to 31 March
    // gives 0 and does not. The year term carries over the new year: December to January is 12 +
    // (1 - 12) = 1. Both dates are in UTC, and a clock set back gives a negative number, which
    // also refuses.
    const int months = (now.Year() - then.Year()) * 12 + (now.Month() - then.Month());
    Log::Info("Months remaining: {}", months);
    return months > 0;
}

void RatingServiceInitModule::SaveRatingTime() {
    Preferences::SetInt(timeOfRating, static_cast<int>(DateTime::UtcNow().ToUnixSeconds()));
}

int RatingServiceInitModule::GetTotalWins() const {
    return Preferences::GetInt(totalWinsForRating, 0);
}

void RatingServiceInitModule::UpdateTotalWins(bool isGameWon) {
    // A lost game leaves the count alone, so the wins need not follow one another.
    if (isGameWon) Preferences::SetInt(totalWinsForRating, GetTotalWins() + 1);
}

void RatingServiceInitModule::ResetTotalWin() {
    Preferences::DeleteKey(totalWinsForRating);
}

void RatingServiceInitModule::UpdateRateAppShownCount() {
    Preferences::SetInt(rateAppShownCount, GetRateAppShownCount() + 1);
}

void RateApp::SetPrefab(Prefab prefab) {
    State().popupPrefab = std::move(prefab);
}

bool RateApp::OpenIfAllowed() {
    RatingState& state = State();
    // The popup reference guards against a second copy, and the template must have been given
    // through SetPrefab first.
    if (state.popup || !state.popupPrefab || !RatingServiceInitModule::Instance().CanShowRatePopup())
        return false;
    // It waits for a later return to the menu rather than open over another popup.
    if (PopUpManager::IsAnyPopupOpen()) return false;
    GameObject& object = state.popupPrefab.Instantiate();
    object.name = OBJECT_NAME;
    state.popup = object.GetComponent<RateApp>();
    // state.popup is already set here, so IsOpened answers true when the window is reported.
    if (state.popup) UIController::OnPopupWindowOpened(*state.popup);
    return state.popup != nullptr;
}

void RateApp::WhenStarted() {
    AudioController::PlaySound(AudioController::AudioClips().popupSound, 1);
    closeButton->onClick.Add(this, &RateApp::ClosePanel);
    rateButton->onClick.Add(this, &RateApp::SubmitButton);
}

bool RateApp::IsOpened() const {
    // Compares with the shared reference, so a panel that has given up its place counts as closed
    // even while its object still exists.
    return State().popup.Get() == this;
}

void RateApp::ClosePanel() {
    if (!IsOpened()) return;
    AudioController::PlaySound(AudioController::AudioClips().backSound);
    // Declining also costs the wins: two new ones are needed before the popup is offered again.
    RatingServiceInitModule::Instance().ResetTotalWin();
    // Cleared before the report and the destruction, so that IsOpened is false for both and a
    // second click ends at the check above.
    State().popup = nullptr;
    UIController::OnPopupWindowClosed(*this);
    Destroy(Object());
}

void RateApp::SubmitButton() {
    if (!IsOpened()) return;
    Log::Info("Rate App Submit Button Called");
    AudioController::PlaySound(AudioController::AudioClips().buttonSound);
    // The wins are not reset here, since ShowReview does that once the review has succeeded. The
    // prepared review is used up by this call, and its routine goes on after the popup is
    // destroyed below.
    RatingServiceInitModule::Instance().TryShowGameReview();
    State().popup = nullptr;
    UIController::OnPopupWindowClosed(*this);
    Destroy(Object());
}

} // namespace Pellio
