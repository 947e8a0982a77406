/*
 * Runs a reward gauge: a needle swings over a dial of five sections, and the section where it
 * stops sets the multiplier for the level's reward. Showing the gauge picks a config, resets the
 * reward and starts the needle; a press on the button stops it and raises an event with the final
 * angle. The handler turns the angle into a section, the section into a kind through the config,
 * and the kind into a number through the database. A second after the press, the parent page is
 * asked to act on that number. The text flash and the button's pulse run as separate routines that
 * restore the original look when cut short.
 */
#include "screens/results/gauge_multiplier.h"

#include "gameplay/board/level_controller.h"
#include "platform/core/clock.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"
#include "screens/results/ui_level_complete.h"

#include <fmt/format.h>

#include <utility>

namespace Pellio {
namespace {

constexpr float VIDEO_REQUEST_DELAY = 1;
constexpr float PULSE_PAUSE = 0.2f;
constexpr float REST_POSITION_EPSILON = 1e-10f;

// Eases in and out with no slope at either end: 0.25 gives 0.0625 * 2.5 = 0.156, and 0.5 gives
// 0.5.
float Smoothstep(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

/// The section that an angle falls in, 1 to 5, or 0 off the dial.
int SectionAt(float angle) {
    using namespace SectionAngles;
    // Each range but the last leaves out its end, so an angle on a shared border belongs to the
    // later section. The last includes its end, so a needle resting there still counts.
    if (angle >= SECTION_1_START && angle < SECTION_1_END) return 1;
    if (angle >= SECTION_2_START && angle < SECTION_2_END) return 2;
    if (angle >= SECTION_3_START && angle < SECTION_3_END) return 3;
    if (angle >= SECTION_4_START && angle < SECTION_4_END) return 4;
    if (angle >= SECTION_5_START && angle <= SECTION_5_END) return 5;
    return 0;
}

} // namespace

const GaugeMultiplierConfigSO*
GaugeMultiplierDatabase::GetGaugeMultiplierConfig(MultiplierConfigEnum type) const {
    const GaugeMultiplierConfigSO* fallback = nullptr;
    // An exact match wins even when it stands after the Standard entry. The result points into the
    // database and must not outlive it; it is null when neither kind is there.
    for (const GaugeMultiplierConfigSO& config : multiplierConfigs) {
        if (config.config == type) return &config;
        if (config.config == MultiplierConfigEnum::Standard) fallback = &config;
    }
    return fallback;
}

const GaugeMultiplierValueSO* GaugeMultiplierDatabase::GetGaugeMultiplierByType(MultiplierEnum type) const {
    const GaugeMultiplierValueSO* fallback = nullptr;
    for (const GaugeMultiplierValueSO& value : multipliers) {
        if (value.multiplier == type) return &value;
        if (value.multiplier == MultiplierEnum::X2) fallback = &value;
    }
    return fallback;
}

// Unlike GetGaugeMultiplierByType, this has no X2 fallback, so null tells the caller that the kind
// itself is absent.
const GaugeMultiplierValueSO* GaugeMultiplierDatabase::GetGaugeMultiplier(MultiplierEnum type) const {
    for (const GaugeMultiplierValueSO& value : multipliers)
        if (value.multiplier == type) return &value;
    return nullptr;
}

void PointerRotator::WhenStarted() {
    currentRotation = 0;
    // A turn of zero leaves the needle in place but lets the rest pose be recorded before the
    // first spin moves it.
    RotatePointerAroundHinge(0);
}

void PointerRotator::StartSpinning() {
    // A repeated call must not restart a running swing. A new spin continues from the angle where
    // the last one ended, as only WhenStarted and ResetPointerPosition go back to zero.
    if (isSpinning) return;
    isSpinning = true;
    currentSpeed = rotationSpeed;
    spinRoutine.Stop();
    spinRoutine = StartRoutine(Spin());
}

void PointerRotator::StopSpinning() {
    // The event is raised once per spin, so a second press cannot multiply the reward again.
    if (!isSpinning) return;
    isSpinning = false;
    currentSpeed = 0;
    spinRoutine.Stop();
    OnSpinStopped.Raise(currentRotation);
}

void PointerRotator::ResetPointerPosition() {
    currentRotation = 0;
    RotatePointerAroundHinge(0);
}

Routine PointerRotator::Spin() {
    while (isSpinning) {
        currentRotation += currentSpeed * Time::DeltaTime();
        // The angle is held at the limit and the direction set through the absolute value. Simply
        // flipping the sign could turn the needle back outward if it were still past the limit one
        // frame later.
        if (currentRotation > SectionAngles::MAX_ANGLE) {
            currentRotation = SectionAngles::MAX_ANGLE;
            currentSpeed = -std::abs(currentSpeed);
        } else if (currentRotation < SectionAngles::MIN_ANGLE) {
            currentRotation = SectionAngles::MIN_ANGLE;
            currentSpeed = std::abs(currentSpeed);
        }
        RotatePointerAroundHinge(currentRotation);
        co_await WaitForNextFrame();
    }
}

void PointerRotator::RotatePointerAroundHinge(float angle) {
    if (!pointerTransform || !hingeImageRect) return;
    // The rest pose is taken while restPosition is still about zero. Later turns start from that
    // pose and not from the current one, so rounding errors do not add up over the swing.
    if (glm::dot(restPosition, restPosition) < REST_POSITION_EPSILON) {
        restPosition = pointerTransform->LocalPosition();
        restRotation = pointerTransform->LocalRotation();
    }
    // The hinge's place in the needle's parent, whatever its own parent is.
    Vector3 hinge = hingeImageRect->LocalPosition();
    if (hingeImageRect->Parent() != pointerTransform->Parent() && pointerTransform->Parent())
        hinge = pointerTransform->Parent()->InverseTransformPoint(hingeImageRect->Position());
    const Quaternion turn = Euler(0, 0, angle);
    // Turns the offset from hinge to needle and adds the hinge back. With the hinge at (0, 0) and
    // the needle resting at (0, 10), a half turn puts it at (0, -10).
    pointerTransform->SetLocalPosition(hinge + turn * (restPosition - hinge));
    pointerTransform->SetLocalRotation(turn * restRotation);
}

void GaugeMultiplierVisual::Init(const GaugeMultiplierConfigSO* config,
                                 const GaugeMultiplierDatabase* database) {
    activeConfig = config;
    multiplierDatabase = database;
    UpdateImages();
}

void GaugeMultiplierVisual::UpdateImages() {
    if (!activeConfig || !multiplierDatabase) return;
    // Sections count from 1 and the arrays from 0. The labels use the same lookup as
    // GetMultiplierAtPosition, so the number drawn is the one applied, including "x1" when no
    // value is found.
    for (int section = 1; section <= 5; ++section) {
        const GaugeMultiplierValueSO* value =
            multiplierDatabase->GetGaugeMultiplierByType(activeConfig->SectionMultiplier(section));
        const size_t slot = static_cast<size_t>(section - 1);
        if (const Ref<Image>& image = sections[slot]; image && value && !value->sprite.empty())
            image->sprite = Sprite::Load(value->sprite);
        if (const Ref<Text>& label = sectionLabels[slot])
            label->SetText(value ? fmt::format("x{}", value->multiplierValue) : "x1");
    }
    if (buttonImage && !activeConfig->buttonSprite.empty())
        buttonImage->sprite = Sprite::Load(activeConfig->buttonSprite);
}

void TextAnimator::WhenCreated() {
    textComponent = GetComponent<Text>();
}

void TextAnimator::WhenDisabled() {
    // A routine ends with its object: a flash cut short there would leave the text enlarged for good.
    EndFlash();
}

void TextAnimator::PlayFlashAnimation() {
    if (!textComponent) return;
    // A flash still running may have the text tinted and enlarged. Without ending it first, those
    // would be saved as the originals: at a multiplier of 1.2, the next flash would grow to 1.44.
    EndFlash();
    originalColor = textComponent->color;
    originalScale = GetTransform().LocalScale();
    isFlashing = true;
    flashRoutine = StartRoutine(Flash());
}

void TextAnimator::EndFlash() {
    // Reads and clears the flag in one step, so colour and scale are put back only if a flash was
    // under way and had saved them.
    if (!std::exchange(isFlashing, false)) return;
    flashRoutine.Stop();
    if (textComponent) textComponent->color = originalColor;
    GetTransform().SetLocalScale(originalScale);
}

Routine TextAnimator::Flash() {
    // Each flash waits twice, so 3 flashes of 0.1 seconds take 0.6 seconds in all.
    for (int flash = 0; flash < flashCount; ++flash) {
        textComponent->color = flashColor;
        GetTransform().SetLocalScale(originalScale * scaleMultiplier);
        co_await WaitForSeconds(flashDuration);
        textComponent->color = originalColor;
        GetTransform().SetLocalScale(originalScale);
        co_await WaitForSeconds(flashDuration);
    }
    isFlashing = false;
}

void GetMoreButtonController::WhenCreated() {
    button = GetComponent<Button>();
    rectTransform = GetComponent<RectTransform>();
    // Taken before any animation has run; the pulse and the click both compute from this scale,
    // never from the current one.
    originalScale = GetTransform().LocalScale();
}

void GetMoreButtonController::WhenStarted() {
    if (button) button->onClick.Add(this, &GetMoreButtonController::OnButtonClick);
}

void GetMoreButtonController::WhenEnabled() {
    StartPulseAnimation();
}

void GetMoreButtonController::WhenDisabled() {
    StopPulseAnimation();
}

void GetMoreButtonController::WhenDestroyed() {
    StopPulseAnimation();
}

void GetMoreButtonController::StartPulseAnimation() {
    pulseRoutine.Stop();
    pulseRoutine = StartRoutine(Pulse());
}

void GetMoreButtonController::StopPulseAnimation() {
    pulseRoutine.Stop();
    // The routine can stop at any point of its swing, so the scale is reset by hand.
    GetTransform().SetLocalScale(originalScale);
}

void GetMoreButtonController::OnButtonClick() {
    StopPulseAnimation();
    // The click shares pulseRoutine, so disabling the button cancels it as well. The pulse does
    // not resume after a click; it starts again when the button is next enabled.
    pulseRoutine = StartRoutine(Click());
}

Routine GetMoreButtonController::Pulse() {
    // One half grows and the other shrinks: a duration of 1 gives 0.5 seconds each way, followed
    // by the 0.2 second pause.
    const float half = pulseDuration / 2;
    for (;;) {
        for (float elapsed = 0; elapsed < half; elapsed += Time::DeltaTime()) {
            GetTransform().SetLocalScale(
                glm::mix(originalScale, originalScale * pulseScale, Smoothstep(elapsed / half)));
            co_await WaitForNextFrame();
        }
        for (float elapsed = 0; elapsed < half; elapsed += Time::DeltaTime()) {
            GetTransform().SetLocalScale(
                glm::mix(originalScale * pulseScale, originalScale, Smoothstep(elapsed / half)));
            co_await WaitForNextFrame();
        }
        // The loops end without drawing their last point, so the exact scale is set here.
        GetTransform().SetLocalScale(originalScale);
        co_await WaitForSeconds(PULSE_PAUSE);
    }
}

Routine GetMoreButtonController::Click() {
    // Here clickDuration covers one direction only, so the whole press takes twice that long.
    for (float elapsed = 0; elapsed < clickDuration; elapsed += Time::DeltaTime()) {
        GetTransform().SetLocalScale(
            glm::mix(originalScale, originalScale * clickScaleDown, Smoothstep(elapsed / clickDuration)));
        co_await WaitForNextFrame();
    }
    for (float elapsed = 0; elapsed < clickDuration; elapsed += Time::DeltaTime()) {
        GetTransform().SetLocalScale(
            glm::mix(originalScale * clickScaleDown, originalScale, Smoothstep(elapsed / clickDuration)));
        co_await WaitForNextFrame();
    }
    GetTransform().SetLocalScale(originalScale);
}

void GaugeMultiplier::WhenCreated() {
    if (!pointerRotator) pointerRotator = Object().GetComponentInChildren<PointerRotator>();
    if (!visualManager) visualManager = GetComponent<GaugeMultiplierVisual>();
}

void GaugeMultiplier::WhenStarted() {
    if (getMoreButton) getMoreButton->onClick.Add(this, &GaugeMultiplier::StopSpin);
    if (pointerRotator) pointerRotator->OnSpinStopped.Add(this, &GaugeMultiplier::HandleSpinStopped);
}

void GaugeMultiplier::WhenDestroyed() {
    if (getMoreButton) getMoreButton->onClick.Remove(this);
    if (pointerRotator) pointerRotator->OnSpinStopped.Remove(this);
}

void GaugeMultiplier::ShowGaugeMultiplier() {
    Object().SetActive(true);
    // The config comes first, since both the visuals and StartSpin do nothing without one. The
    // reward is reset before its text is written, or the previous win's total would show.
    SetMultiplierConfig();
    SetBaseReward();
    UpdateRewardText();
    if (visualManager) visualManager->Init(activeConfig, multiplierDatabase.get());
    StartSpin();
}

void GaugeMultiplier::HideGaugeMultiplier() {
    StopSpin();
    // While the gauge is active, StopSpin also queues a video request. Hiding is not a press, so
    // that request is cancelled at once.
    askRoutine.Stop();
    Object().SetActive(false);
}

void GaugeMultiplier::StartSpin() {
    if (activeConfig && pointerRotator) pointerRotator->StartSpinning();
}

void GaugeMultiplier::StopSpin() {
    // Stopping raises the event that sets multiplierValue, so it must come before the request,
    // which takes the value as its argument.
    if (pointerRotator) pointerRotator->StopSpinning();
    // Each press asks again; the page answers only the first for one win.
    if (Object().ActiveInHierarchy()) askRoutine = StartRoutine(AskForVideo(multiplierValue));
}

// The multiplier is passed by value and so keeps its number through the wait, even if the gauge is
// reset meanwhile. The page is checked only after the wait, as it may be gone by then.
Routine GaugeMultiplier::AskForVideo(int multiplier) {
    co_await WaitForSeconds(VIDEO_REQUEST_DELAY);
    if (parentPage) parentPage->MultiplyRewardButton(multiplier);
}

void GaugeMultiplier::SetMultiplierConfig() {
    activeConfig = multiplierDatabase
                       ? multiplierDatabase->GetGaugeMultiplierConfig(MultiplierConfigEnum::Standard)
                       : nullptr;
}

void GaugeMultiplier::SetBaseReward() {
    // A negative reward counts as zero, and the multiplier returns to 1 so that nothing carries
    // over from the last spin.
    currentReward = std::max(LevelController::CurrentReward(), 0);
    multiplierValue = 1;
}

int GaugeMultiplier::GetMultiplierAtPosition(float angle) const {
    // Without a config or database, or off the dial, the answer is 1, which leaves the reward
    // unchanged.
    if (!activeConfig || !multiplierDatabase) return 1;
    const int section = SectionAt(angle);
    if (section == 0) return 1;
    const GaugeMultiplierValueSO* value =
        multiplierDatabase->GetGaugeMultiplierByType(activeConfig->SectionMultiplier(section));
    // A section whose kind has no value asset pays as if there were no gauge.
    return value ? value->multiplierValue : 1;
}

void GaugeMultiplier::HandleSpinStopped(float finalAngle) {
    const int multiplier = GetMultiplierAtPosition(finalAngle);
    OnMultiplierSelected.Raise(multiplier);
    // Multiplies the running amount in place: 50 on a section worth 3 becomes 150. This relies on
    // SetBaseReward before each new spin; otherwise a second result would build on the first.
    currentReward *= multiplier;
    multiplierValue = multiplier;
    UpdateRewardText();
    AnimateRewardText();
}

void GaugeMultiplier::UpdateRewardText() {
    if (rewardText) rewardText->SetText(std::to_string(currentReward));
}

void GaugeMultiplier::AnimateRewardText() {
    if (!rewardText) return;
    // The flash is optional: a reward text without a TextAnimator simply shows the new amount.
    if (auto* animator = rewardText->GetComponent<TextAnimator>()) animator->PlayFlashAnimation();
}

} // namespace Pellio
