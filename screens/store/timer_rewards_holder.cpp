/*
 * Drives two kinds of store offer: one free again after a waiting period, one paid for by a
 * rewarded video. Both look up a save record by id on creation and hide themselves when a reward
 * is pointless. A press applies the rewards, updates the record and asks for a save; the timer
 * offer does so at once, the video offer when the callback reports a watched video.
 */
#include "screens/store/timer_rewards_holder.h"
#include "framework/language/language_utils.h"

#include "framework/audio/audio_controller.h"
#include "framework/haptics/haptic.h"
#include "framework/save/save_controller.h"
#include "monetisation/ads/ads_manager.h"

#include <fmt/format.h>

namespace Corvane::IAPStore {
namespace {

// Both margins are added to one shared width, so the button ends up 5 wider than the text.
constexpr float TEXT_MARGIN = 5;
constexpr float IMAGE_MARGIN = 10;

void Feedback() {
    Haptic::Play(Haptic::HAPTIC_LIGHT);
    AudioController::PlaySound(AudioController::AudioClips().buttonSound, 1);
}

} // namespace

void TimerRewardsHolder::WhenCreated() {
    InitializeComponents();
    save = SaveController::GetSaveObject<SimpleLongSave>("TimerProduct_" + saveID);
    // A record never written reads as the earliest date, so the first claim is free at once.
    timerStartTime = save->value == 0 ? DateTime() : DateTime::FromBinary(save->value).ToLocalTime();
    // Returns before subscribing, so a pointless offer is hidden and has no press handler.
    if (IsAnyRewardPointless()) return SetActive(false);
    button->onClick.Add(this, &TimerRewardsHolder::OnButton);
}

// Fractions of a second are cut off, and hours are not wrapped into days. 14400 seconds give
// "4:0:0" and 3599 give "59:59".
std::string TimerRewardsHolder::FormatRemaining(TimeSpan remaining) {
    const auto seconds = static_cast<int64_t>(remaining.TotalSeconds());
    const int64_t hours = seconds / 3600;
    const int64_t minutes = seconds / 60 % 60;
    if (hours >= 1) return fmt::format("{}:{}:{}", hours, minutes, seconds % 60);
    return fmt::format("{}:{}", minutes, seconds % 60);
}

void TimerRewardsHolder::EachFrame() {
    const TimeSpan elapsed = DateTime::Now() - timerStartTime;
    const TimeSpan duration = TimeSpan::FromMinutes(timerDurationInMinutes);
    // Strictly greater, so at the exact end of the period the text still reads "0:0" and the
    // button unlocks just after.
    const bool isFree = elapsed > duration;
    button->interactable = isFree;
    timerText->SetText(isFree ? Pellio::LanguageUtils::GetLocaleString(DEFAULT_BUTTON_TEXT)
                              : FormatRemaining(duration - elapsed));

    // The minimum keeps the button from changing width as digits come and go: text up to 270 wide
    // gives a button of 280.
    const float width = std::max(timerText->PreferredWidth(), MIN_TEXT_WIDTH);
    RectTransform& textRect = timerText->GetRectTransform();
    textRect.SetSizeDelta({width + TEXT_MARGIN, textRect.SizeDelta().y});
    RectTransform& buttonRect = button->GetRectTransform();
    buttonRect.SetSizeDelta({width + IMAGE_MARGIN, buttonRect.SizeDelta().y});
}

void TimerRewardsHolder::OnButton() {
    Feedback();
    const DateTime now = DateTime::Now();
    // The record and timerStartTime must change together: EachFrame counts from the field, while
    // the record restores it the next time the offer is created.
    save->value = now.ToBinary();
    timerStartTime = now;
    ApplyRewards();
    SaveController::MarkAsSaveIsRequired();
}

void AdsRewardsHolder::WhenCreated() {
    InitializeComponents();
    save = SaveController::GetSaveObject<SimpleBoolSave>("CurrencyProduct_" + rewardID);
    // The record counts just for offers that disappear after purchase; repeatable ones also set it
    // but ignore it here.
    if ((disableAfterPurchase && save->value) || IsAnyRewardPointless()) SetActive(false);
    adsButton->onClick.Add(this, &AdsRewardsHolder::OnButton);
}

void AdsRewardsHolder::OnButton() {
    Feedback();
    // An answer for an earlier press, or one that comes after the offer has gone, pays nothing twice.
    const int showing = ++showings;
    const Ref<AdsRewardsHolder> self = this;
    Pellio::AdsManager::ShowRewardBasedVideo(
        [self, showing](bool watched) {
            // After two presses the counter is 2, so the first video's answer, carrying 1, is
            // dropped and just the second can pay.
            if (!self || !watched || showing != self->showings) return;
            self->ApplyRewards();
            self->save->value = true;
            if (self->disableAfterPurchase) self->SetActive(false);
            SaveController::MarkAsSaveIsRequired();
        },
        true);
}

} // namespace Corvane::IAPStore
