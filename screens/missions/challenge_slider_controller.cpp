/*
 * Shows the season's current mission as a progress bar and plays out its reward. Each time the
 * main menu opens, the bar is first drawn at the stored progress, then new progress is applied and
 * the bar slides on to it. A completed mission blocks touches, fills the bar, flies the reward to
 * its place and then shows the next mission; `isRewarding` keeps other updates out meanwhile. The
 * season handler owns the mission data and is fetched when first needed. A second, simpler bar at
 * the end only displays progress and grants nothing.
 */
#include "screens/missions/challenge_slider_controller.h"

#include "framework/audio/audio_controller.h"
#include "framework/currency/currencies_controller.h"
#include "framework/effects/floating_cloud.h"
#include "framework/language/language_utils.h"
#include "framework/ui/pages/ui_controller.h"
#include "framework/ui/touch_components.h"
#include "gameplay/powerups/pu_controller.h"
#include "live/season/challenge_manager.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/tweening/tweens.h"
#include "screens/lives/lives_manager.h"
#include "screens/menu/ui_main_menu.h"

#include <fmt/format.h>

namespace Pellio {
namespace {

using Tweening::Ease;

constexpr float SECONDS_PER_MINUTE = 60;
constexpr float POP_TIME = 0.2f;
// The heart's times hold for a speed of 1 and are divided by `heartAnimationSpeed`; the opening
// pop is not.
constexpr float HEART_RISE_TIME = 0.5f;
constexpr float HEART_FALL_TIME = 0.5f;
constexpr float HEART_SIDEWAYS = 50;
// Counted from the start of the fall. The fall takes 0.5, so at speed 1 the heart begins to shrink
// 0.2 seconds after it lands.
constexpr float HEART_SHRINK_DELAY = 0.7f;
constexpr float HEART_SHRINK_TIME = 0.3f;
constexpr float LEVEL_BUTTON_POP = 1.2f;

/// The float's shortest text, so that a target of 10 reads "10".
std::string Shortest(float value) {
    return fmt::format("{}", value);
}

void SetSprite(const Ref<Image>& image, const Sprite* sprite) {
    if (image) image->sprite = sprite;
}

void SetText(const Ref<Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

Tweening::Handle SliderTo(const Ref<Slider>& slider, float target, float speed) {
    // The speed is in whole slides per second, not in units of progress: at 2 the slide takes half
    // a second however far it goes.
    return Tweening::Value(slider, target, 1 / speed)->SetEase(Ease::InOutQuad);
}

Tweening::Handle ScaleTo(const Ref<Transform>& transform, Vector3 scale, float seconds, Ease ease) {
    return Tweening::Scale(transform, scale, seconds)->SetEase(ease);
}

Tweening::Handle MoveTo(const Ref<RectTransform>& rect, Vector2 position, float seconds, Ease ease) {
    return Tweening::AnchoredMove(rect, position, seconds)->SetEase(ease);
}

} // namespace

void ChallengeSliderController::WhenCreated() {
    // Listening starts at creation, so a menu that opens before `WhenStarted` is not missed.
    UIController::PageOpened().Add(this, [this](UIPage& page, const std::type_info&) {
        if (dynamic_cast<UIMainMenu*>(&page)) UpdateSliderValue();
    });
    if (movableImage) movableImage->Object().SetActive(false);
}

void ChallengeSliderController::WhenStarted() {
    if (!currentSeasonHandler)
        if (ChallengeManager* manager = ChallengeManager::Instance())
            currentSeasonHandler = &manager->CurrentSeasonHandler();
    // The menu may have opened already and begun a reward; redrawing now would disturb the bar
    // while it fills.
    if (!currentSeasonHandler || isRewarding) return;
    if (currentSeasonHandler->IsSeasonCompleted())
        AllChallengesCompleted();
    else
        SetNewSliderMission();
}

void ChallengeSliderController::WhenDestroyed() {
    UIController::PageOpened().Remove(this);
    // `FinishReward` cannot run once this object is gone, so the touch block it would have lifted
    // is lifted here.
    if (isRewarding) TouchBlocker::Instance().DisableTouchBlock();
}

// Needs `currentSeasonHandler` to be set. Where the handler has no data for a type, that picture
// stays as it was.
void ChallengeSliderController::ShowMission(const ChallengeInfo& challenge) {
    SetText(rewardText, "+" + std::to_string(challenge.rewardCount));
    if (const ChallengeData* data = currentSeasonHandler->GetChallengeDataByType(challenge.challengeDataType))
        SetSprite(collectingItemImage, data->imageSprite);
    if (const RewardData* reward = currentSeasonHandler->GetChallengeRewardData(challenge.rewardDataType))
        SetSprite(rewardItemImage, reward->GetRewardSprite(challenge.rewardCount));
    ImageScalingEffectsOfImages();
}

void ChallengeSliderController::SetProgressText(float progress, float maximum) {
    SetText(challengeProgressText, Shortest(progress) + "/" + Shortest(maximum));
}

void ChallengeSliderController::SetNewSliderMission() {
    if (currentSeasonHandler->IsSeasonCompleted()) return AllChallengesCompleted();
    const ChallengeInfo* challenge = currentSeasonHandler->GetCurrentChallengeInfo();
    if (!challenge) return;
    const auto progress =
        static_cast<float>(currentSeasonHandler->GetCurrentSeasonInfo().currentChallengeProgress);
    const auto maximum = static_cast<float>(challenge->challengeCount);
    // The range goes first, so that the progress is placed on this mission's scale and not on the
    // previous one's.
    slider->SetRange(0, maximum);
    slider->SetValueWithoutNotify(progress);
    SetText(challengeDescription, challenge->challengeDescription);
    SetProgressText(progress, maximum);
    SetText(timeLeftText, currentSeasonHandler->GetTimeLeftText());
    ShowMission(*challenge);
}

void ChallengeSliderController::AllChallengesCompleted() {
    // A finished season has no mission to go on with, so its last one stays on show with a full
    // bar: a target of 10 reads "10/10".
    const ChallengeInfo* last = currentSeasonHandler->GetLastChallengeInfo();
    if (!last) return;
    const auto maximum = static_cast<float>(last->challengeCount);
    slider->SetRange(0, maximum);
    slider->SetValueWithoutNotify(maximum);
    SetText(challengeDescription, LanguageUtils::GetLocaleString("All_Challenges_Over"));
    SetProgressText(maximum, maximum);
    SetText(timeLeftText, currentSeasonHandler->GetTimeLeftText());
    ShowMission(*last);
}

void ChallengeSliderController::UpdateSliderValue() {
    if (!currentSeasonHandler)
        if (ChallengeManager* manager = ChallengeManager::Instance())
            currentSeasonHandler = &manager->CurrentSeasonHandler();
    if (!currentSeasonHandler) {
        Log::Error("NULL Error!");
        return;
    }
    // A reward still in flight finishes its own way; the next opening applies what came meanwhile.
    if (isRewarding) return;
    if (currentSeasonHandler->IsSeasonCompleted()) return AllChallengesCompleted();

    // Draws the progress as stored before the update below, which gives the slide its starting
    // point. With 4 of 10 stored and 7 after the update, the bar stands at 4 and then slides to 7,
    // while the text turns to "7/10" at once.
    SetNewSliderMission();
    const ChallengeInfo* shown = currentSeasonHandler->GetCurrentChallengeInfo();
    if (!shown) return;
    // Copied before the update, which may move the season on to its next mission; the reward
    // played must be that of the mission just completed.
    const ChallengeInfo challenge = *shown;
    const int reward = currentSeasonHandler->UpdateChallengeProgressAndGetReward();
    // Still the maximum of the mission drawn above, whatever mission the update leaves current.
    const float maximum = slider->MaxValue();
    if (reward <= 0) {
        const auto progress =
            static_cast<float>(currentSeasonHandler->GetCurrentSeasonInfo().currentChallengeProgress);
        AnimateSlider(progress);
        SetProgressText(progress, maximum);
        return;
    }

    Log::Info("Player completed the challenge");
    // Set together with the touch block; both last until `FinishReward` or the destruction of this
    // object.
    isRewarding = true;
    TouchBlocker::Instance().EnableTouchBlock();
    SetProgressText(maximum, maximum);
    const Ref<ChallengeSliderController> self = this;
    // The steps are chained by completion: the bar fills, the reward plays, then `FinishReward`
    // runs. The pulse is not waited for and plays alongside the reward.
    AnimateSlider(maximum)->OnComplete([self, challenge] {
        if (!self) return;
        self->ShakeSlider();
        const Tweening::Handle rewarding = self->GiveRewards(challenge.rewardDataType, challenge.rewardCount);
        // A reward type with no animation gives no handle to wait on, so the reward ends here;
        // otherwise touches would stay blocked.
        if (!rewarding) return self->FinishReward();
        rewarding->OnComplete([self] {
            if (self) self->FinishReward();
        });
    });
}

void ChallengeSliderController::FinishReward() {
    isRewarding = false;
    // Draws the mission that is current now, or the finished season, before touches are let
    // through again.
    SetNewSliderMission();
    TouchBlocker::Instance().DisableTouchBlock();
}

Tweening::Handle ChallengeSliderController::AnimateSlider(float target) {
    // The sound plays only when the bar will really move; the small tolerance absorbs float
    // rounding. A tween is returned even when there is no distance to cover, so a caller can
    // always wait on it.
    if (std::abs(slider->Value() - target) > 1e-5f) AudioController::PlaySound(sliderSound);
    return SliderTo(slider, target, sliderMoveSpeed);
}

void ChallengeSliderController::ImageScalingEffectsOfImages() {
    const float step = 1 / imageEffectSpeed;
    for (const Ref<Image>& image : {collectingItemImage, rewardItemImage}) {
        if (!image) continue;
        const Ref<Transform> transform = &image->GetTransform();
        // The mission can be shown again while its pictures still pulse. Without this, two
        // sequences would drive the same scale. It finds the old one by the target set below.
        Tweening::Kill(transform.Get());
        Tweening::NewSequence()
            ->Append(ScaleTo(transform, Vector3(finalBigScale), step, Ease::OutQuad))
            ->Append(ScaleTo(transform, Vector3(initialImageScale), step, Ease::OutQuad))
            ->SetTarget(transform.Get());
    }
}

Tweening::Handle ChallengeSliderController::ShakeSlider() {
    const Ref<Transform> transform = &GetTransform();
    // The scale at the time of the call is what the pulse returns to. With a `pulseAmount` of 0.1,
    // a scale of 1 goes to 1.1 and back, half of `pulseDuration` each way.
    const Vector3 scale = transform->LocalScale();
    const float half = pulseDuration / 2;
    return Tweening::NewSequence()
        ->Append(ScaleTo(transform, scale * (1 + pulseAmount), half, Ease::OutQuad))
        ->Append(ScaleTo(transform, scale, half, Ease::InQuad))
        ->SetTarget(transform.Get());
}

// Returns the animation whose end finishes the reward, or null for a type it does not handle.
// Power-ups are added here, before their flight starts; coins and lives are granted by callbacks
// of their animations.
Tweening::Handle ChallengeSliderController::GiveRewards(RewardTypeEnum type, int amount) {
    switch (type) {
    case RewardTypeEnum::Coins: return PlayCoinRewardAnimation(type, amount);
    case RewardTypeEnum::Life:
        AudioController::PlaySound(lifeSound);
        return PlayHeartRewardAnimation(type, amount);
    case RewardTypeEnum::Undo: PUController::AddPowerUp(PUType::Undo, amount); break;
    case RewardTypeEnum::Shuffle: PUController::AddPowerUp(PUType::Shuffle, amount); break;
    case RewardTypeEnum::Hint: PUController::AddPowerUp(PUType::Hint, amount); break;
    // It has nothing to grant: the mission only shows its flight.
    case RewardTypeEnum::ExtraSlot: break;
    default: return nullptr;
    }
    AudioController::PlaySound(powerUpSound);
    return PlayPowerUpRewardAnimation(type);
}

Tweening::Handle ChallengeSliderController::PlayCoinRewardAnimation(RewardTypeEnum, int amount) {
    // The coins are added by the cloud's callback, which captures only the amount and so does not
    // depend on this object.
    FloatingCloud::SpawnCurrency("Coins", &movableImage->GetRectTransform(), playerCoinRectTransform,
                                 COIN_REWARD_ICONS, {},
                                 [amount] { CurrenciesController::Add(CurrencyType::Coins, amount); });
    // An empty wait that stands for the cloud's flight, so the caller has something to wait on: a
    // `coinAnimationSpeed` of 0.5 gives 2 seconds.
    return Tweening::NewSequence()->AppendInterval(1 / coinAnimationSpeed)->SetTarget(this);
}

Vector2 ChallengeSliderController::TargetPoint(const RectTransform& target) const {
    // The target may hang elsewhere in the hierarchy, so its world position is brought into the
    // space of the flying image's parent. With no parent the world position is used as it is.
    const Transform* parent = movableImage->GetTransform().Parent();
    const Vector3 local = parent ? parent->InverseTransformPoint(target.Position()) : target.Position();
    return {local.x, local.y};
}

Tweening::Handle ChallengeSliderController::PlayHeartRewardAnimation(RewardTypeEnum type, int amount) {
    const RewardData* reward = currentSeasonHandler->GetChallengeRewardData(type);
    SetSprite(movableImage, reward ? reward->rewardSprite : nullptr);
    movableImage->Object().SetActive(true);
    const Ref<RectTransform> rect = &movableImage->GetRectTransform();
    // Kept so that the end of the flight can put the image back, and the next reward starts from
    // the same place.
    const Vector2 start = rect->AnchoredPosition();
    const Vector2 target = TargetPoint(*playerHeartRectTransform);
    // The top of the arc is the midpoint, shifted sideways at random and raised. From (0, 0) to
    // (200, 400) with an arc height of 100, it lies at y 300 with x between 50 and 150.
    const Vector2 top =
        (start + target) / 2.0f + Vector2(Random().Range(-HEART_SIDEWAYS, HEART_SIDEWAYS), heartArcHeight);
    const float speed = heartAnimationSpeed;
    const Ref<Transform> transform = rect.Get();

    auto squash = Tweening::NewSequence();
    // Four steps of a quarter second make one second at speed 1, ending on the plain scale.
    for (const Vector3& scale :
         {Vector3(1.1f, 0.9f, 1), Vector3(0.9f, 1.1f, 1), Vector3(1.1f, 0.9f, 1), Vector3(1)})
        squash->Append(ScaleTo(transform, scale, 0.25f / speed, Ease::OutQuad));
    auto wobble = Tweening::NewSequence();
    // These times also add up to one second, so the wobble and the squash end together.
    const std::pair<float, float> turns[] = {{15, 0.2f}, {-15, 0.3f}, {10.05f, 0.3f}, {0, 0.2f}};
    for (const auto& [angle, seconds] : turns)
        wobble->Append(Tweening::LocalRotate(transform, {0, 0, angle}, seconds / speed));

    const Ref<ChallengeSliderController> self = this;
    auto sequence = Tweening::NewSequence();
    // The rise and fall follow one another; the squash and wobble are joined to the fall, start
    // with it and outlast it.
    sequence->Append(ScaleTo(transform, Vector3(heartInitialScalePop), POP_TIME, Ease::OutBack))
        ->Append(MoveTo(rect, top, HEART_RISE_TIME / speed, Ease::OutQuad))
        ->Append(MoveTo(rect, target, HEART_FALL_TIME / speed, Ease::InOutQuad))
        ->Join(squash)
        ->Join(wobble);
    // At speed 1 the fall starts at 0.2 + 0.5 = 0.7. The shrink then runs from 1.4 to 1.7, which
    // is also when the squash and wobble end.
    const double fallStart = POP_TIME + HEART_RISE_TIME / speed;
    sequence->Insert(fallStart + HEART_SHRINK_DELAY / speed,
                     ScaleTo(transform, Vector3(heartFinalScale), HEART_SHRINK_TIME / speed, Ease::InQuint));
    // Comes after everything above. The image is hidden first, so its jump back to the start is
    // not seen.
    sequence->AppendCallback([self, start, amount] {
        if (!self) return;
        Image& image = *self->movableImage;
        image.Object().SetActive(false);
        RectTransform& moved = image.GetRectTransform();
        moved.SetAnchoredPosition(start);
        moved.SetLocalScale(1);
        moved.SetLocalRotation({});
        // The amount counts minutes: a reward of 15 gives 900 seconds of infinite lives.
        LivesManager::StartInfiniteLives(static_cast<float>(amount) * SECONDS_PER_MINUTE);
    });
    return sequence->SetTarget(this);
}

Tweening::Handle ChallengeSliderController::PlayPowerUpRewardAnimation(RewardTypeEnum type) {
    const RewardData* reward = currentSeasonHandler->GetChallengeRewardData(type);
    SetSprite(movableImage, reward ? reward->rewardSprite : nullptr);
    movableImage->Object().SetActive(true);
    const Ref<RectTransform> rect = &movableImage->GetRectTransform();
    const Ref<Transform> transform = rect.Get();
    const Vector2 start = rect->AnchoredPosition();
    const Vector2 target = TargetPoint(*levelButtonRectTransform);
    const Vector2 top = (start + target) / 2.0f + Vector2(0, powerUpArcHeight);
    const float flight = powerUpMoveDuration;

    // The wobble takes 0.1 + 4 × 0.2 = 0.9 of the flight time. It is joined to the second half of
    // the flight, so it goes on after the landing.
    auto wobble = Tweening::NewSequence()->AppendInterval(flight * 0.1f);
    for (const float scale : {0.8f, 1.2f, 0.9f, 1.1f})
        wobble->Append(ScaleTo(transform, Vector3(scale), flight * 0.2f, Ease::OutQuad));

    const Ref<Transform> button = levelButtonRectTransform.Get();
    const Ref<ChallengeSliderController> self = this;
    auto sequence = Tweening::NewSequence();
    // With a flight of 1 second, the image pops until 0.2, rises until 0.7 and lands at 1.2. The
    // wobble holds the closing pop and shrink back until 1.6, and they end at 1.95.
    sequence->Append(ScaleTo(transform, Vector3(powerUpPopSize), POP_TIME, Ease::OutBack))
        ->Append(MoveTo(rect, top, flight / 2, Ease::OutQuad))
        ->Append(MoveTo(rect, target, flight / 2, Ease::InOutQuad))
        ->Join(wobble)
        ->Append(ScaleTo(transform, Vector3(powerUpPopSize), 0.15f, Ease::OutBack))
        ->Append(ScaleTo(transform, Vector3(0.1f), 0.2f, Ease::InBack));
    // The moment of landing, so the level button bounces as the image reaches it.
    sequence->Insert(flight + POP_TIME,
                     Tweening::NewSequence()
                         ->Append(ScaleTo(button, Vector3(LEVEL_BUTTON_POP), 0.2f, Ease::OutBack))
                         ->Append(ScaleTo(button, Vector3(1), 0.15f, Ease::OutQuad)));
    // Only resets the image, as the power-up was added before the flight. The scale has to be
    // restored because the shrink leaves it at 0.1.
    sequence->AppendCallback([self, start] {
        if (!self) return;
        Image& image = *self->movableImage;
        image.Object().SetActive(false);
        RectTransform& moved = image.GetRectTransform();
        moved.SetAnchoredPosition(start);
        moved.SetLocalScale(1);
        moved.SetLocalRotation({});
    });
    return sequence->SetTarget(this);
}

void DummySlider::WhenStarted() {
    // Tries again in case the manager did not exist yet when the object was enabled.
    Refresh();
}

void DummySlider::WhenEnabled() {
    Refresh();
}

// Reads the season without applying new progress or granting a reward, so it can run any number of
// times. It returns early, leaving the display as it is, when the handler, the slider or the
// mission is absent.
void DummySlider::Refresh() {
    if (!currentSeasonHandler)
        if (ChallengeManager* manager = ChallengeManager::Instance())
            currentSeasonHandler = &manager->CurrentSeasonHandler();
    if (!currentSeasonHandler || !slider) return;
    const bool completed = currentSeasonHandler->IsSeasonCompleted();
    currentChallengeInfo = completed ? currentSeasonHandler->GetLastChallengeInfo()
                                     : currentSeasonHandler->GetCurrentChallengeInfo();
    if (!currentChallengeInfo) return;
    const auto maximum = static_cast<float>(currentChallengeInfo->challengeCount);
    const auto progress =
        completed ? maximum
                  : static_cast<float>(currentSeasonHandler->GetCurrentSeasonInfo().currentChallengeProgress);
    slider->SetRange(0, maximum);
    // The bar fills from empty on each refresh: at 4 of 10 it slides from 0 to 4, while the text
    // reads "4/10" from the start.
    slider->SetValueWithoutNotify(0);
    SliderTo(slider, progress, sliderMoveSpeed);
    SetText(rewardText, "+" + std::to_string(currentChallengeInfo->rewardCount));
    SetText(challengeDescription, completed ? LanguageUtils::GetLocaleString("All_Challenges_Over")
                                            : currentChallengeInfo->challengeDescription);
    SetText(challengeProgressText, Shortest(progress) + "/" + Shortest(maximum));
    SetText(timeLeftText, currentSeasonHandler->GetTimeLeftText());
    if (const ChallengeData* data =
            currentSeasonHandler->GetChallengeDataByType(currentChallengeInfo->challengeDataType))
        SetSprite(collectingItemImage, data->imageSprite);
    if (const RewardData* reward =
            currentSeasonHandler->GetChallengeRewardData(currentChallengeInfo->rewardDataType))
        SetSprite(rewardItemImage, reward->GetRewardSprite(currentChallengeInfo->rewardCount));
}

} // namespace Pellio
