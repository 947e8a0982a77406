#pragma once

#include "framework/rewards/rewards_holder.h"
#include "framework/save/save_object.h"
#include "platform/core/date_time.h"
#include "platform/text/text.h"
#include "platform/ui/controls/button.h"

namespace Corvane::IAPStore {

/// A free offer, claimed once per timer period. The button counts down to the next claim.
class TimerRewardsHolder final : public RewardsHolder {
public:
    static constexpr char DEFAULT_BUTTON_TEXT[] = "FREE";
    static constexpr float MIN_TEXT_WIDTH = 270;

    std::string saveID;
    Ref<Button> button;
    Ref<Text> timerText;
    int timerDurationInMinutes = 240;

    void WhenCreated() override;
    void EachFrame() override;

    /// "4:59", "1:0:5": hours only when there are any, and no leading zeros.
    static std::string FormatRemaining(TimeSpan remaining);

private:
    void OnButton();

    SimpleLongSave* save = nullptr;
    DateTime timerStartTime;
};

/// An offer paid for by watching a video.
class AdsRewardsHolder final : public RewardsHolder {
public:
    std::string rewardID;
    Ref<Button> adsButton;
    bool disableAfterPurchase = false;

    void WhenCreated() override;

private:
    void OnButton();

    SimpleBoolSave* save = nullptr;
    int showings = 0;
};

} // namespace Corvane::IAPStore
