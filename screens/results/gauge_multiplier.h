#pragma once

// The reward gauge of the level-complete page: a needle swings over a half-dial of five sections, the
// player stops it, and the section under it multiplies the reward that a rewarded video then pays.

#include "framework/common.h"
#include "platform/core/enum_names.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"
#include "platform/scene/sprite.h"
#include "platform/text/text.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/image.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace Pellio {

class UILevelComplete;

enum class MultiplierConfigEnum { Standard = 0, Silver = 1, Gold = 2 };
ENUM_NAMES(MultiplierConfigEnum, Standard, Silver, Gold);

/// A kind of section; the factor it stands for is the value asset's.
enum class MultiplierEnum { X2 = 0, X3 = 1, X4 = 2, X5 = 3, X6 = 4, X7 = 5, X8 = 6, X9 = 7, X10 = 8 };
ENUM_NAMES(MultiplierEnum, X2, X3, X4, X5, X6, X7, X8, X9, X10);

/// Degrees of the needle: section 1 at the -90 end of the swing, section 5 at the +90 end.
namespace SectionAngles {
constexpr float MIN_ANGLE = -90;
constexpr float MAX_ANGLE = 90;
constexpr float SECTION_1_START = -90, SECTION_1_END = -61.2f;
constexpr float SECTION_2_START = -61.2f, SECTION_2_END = -23.4f;
constexpr float SECTION_3_START = -23.4f, SECTION_3_END = 21.6f;
constexpr float SECTION_4_START = 21.6f, SECTION_4_END = 63.3f;
constexpr float SECTION_5_START = 63.3f, SECTION_5_END = 90;
} // namespace SectionAngles

struct GaugeMultiplierValueSO {
    MultiplierEnum multiplier = MultiplierEnum::X2;
    std::string sprite;
    int multiplierValue = 2;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("multiplier", multiplier);
        field("sprite", sprite);
        field("multiplierValue", multiplierValue);
    }
};

struct GaugeMultiplierConfigSO {
    MultiplierConfigEnum config = MultiplierConfigEnum::Standard;
    MultiplierEnum section1Multiplier = MultiplierEnum::X2;
    MultiplierEnum section2Multiplier = MultiplierEnum::X2;
    MultiplierEnum section3Multiplier = MultiplierEnum::X2;
    MultiplierEnum section4Multiplier = MultiplierEnum::X2;
    MultiplierEnum section5Multiplier = MultiplierEnum::X2;
    std::string buttonSprite;

    /// Sections count from 1, at the -90 end of the swing.
    MultiplierEnum SectionMultiplier(int section) const {
        const MultiplierEnum sections[] = {section1Multiplier, section2Multiplier, section3Multiplier,
                                           section4Multiplier, section5Multiplier};
        return sections[std::clamp(section, 1, 5) - 1];
    }

    template <class Visitor>
    void Fields(Visitor& field) {
        field("config", config);
        field("section1Multiplier", section1Multiplier);
        field("section2Multiplier", section2Multiplier);
        field("section3Multiplier", section3Multiplier);
        field("section4Multiplier", section4Multiplier);
        field("section5Multiplier", section5Multiplier);
        field("buttonSprite", buttonSprite);
    }
};

/// data/gauge_multipliers.json.
struct GaugeMultiplierDatabase {
    std::vector<GaugeMultiplierValueSO> multipliers;
    std::vector<GaugeMultiplierConfigSO> multiplierConfigs;

    /// The first of that kind, else the last `Standard` passed on the way, else null.
    const GaugeMultiplierConfigSO* GetGaugeMultiplierConfig(MultiplierConfigEnum type) const;

    /// The first of that kind, else the last `X2`, else null.
    const GaugeMultiplierValueSO* GetGaugeMultiplierByType(MultiplierEnum type) const;

    /// The first of that kind, else null.
    const GaugeMultiplierValueSO* GetGaugeMultiplier(MultiplierEnum type) const;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("multipliers", multipliers);
        field("multiplierConfigs", multiplierConfigs);
    }
};

/// Swings the needle about its hinge at a constant speed between the two ends of the dial.
class PointerRotator final : public Component {
public:
    Ref<RectTransform> pointerTransform;
    Ref<RectTransform> hingeImageRect;
    float rotationSpeed = 200;

    Event<float> OnSpinStopped;

    float CurrentRotation() const { return currentRotation; }
    bool IsSpinning() const { return isSpinning; }

    void WhenStarted() override;

    void StartSpinning();

    /// Raises `OnSpinStopped` with the angle, when the needle was moving.
    void StopSpinning();
    void ResetPointerPosition();
    void RotatePointerAroundHinge(float angle);

private:
    Routine Spin();

    float currentRotation = 0;
    float currentSpeed = 0;
    bool isSpinning = false;
    RoutineHandle spinRoutine;
    Vector3 restPosition{};
    Quaternion restRotation;
};

/// Paints the five sections and the button of a configuration, and writes each section's factor on it.
class GaugeMultiplierVisual final : public Component {
public:
    std::array<Ref<Image>, 5> sections;
    std::array<Ref<Text>, 5> sectionLabels;
    Ref<Image> buttonImage;

    void Init(const GaugeMultiplierConfigSO* config, const GaugeMultiplierDatabase* database);
    void UpdateImages();

private:
    const GaugeMultiplierConfigSO* activeConfig = nullptr;
    const GaugeMultiplierDatabase* multiplierDatabase = nullptr;
};

/// Flashes a text yellow and large a few times.
///
/// Invariant: outside a flash the text has the colour and scale it had before the flash, however the flash
/// ended: run out, restarted, or cut short by the object going inactive.
class TextAnimator final : public Component {
public:
    Color flashColor{1, 0.92156863f, 0.015686275f, 1};
    float flashDuration = 0.1f;
    int flashCount = 5;
    float scaleMultiplier = 1.3f;

    void WhenCreated() override;
    void WhenDisabled() override;
    void PlayFlashAnimation();

private:
    Routine Flash();
    /// Stops a running flash and puts the colour and scale back.
    void EndFlash();

    Ref<Text> textComponent;
    RoutineHandle flashRoutine;
    bool isFlashing = false;
    Color originalColor;
    Vector3 originalScale{1};
};

/// Makes the button that stops the needle pulse until it is pressed.
class GetMoreButtonController final : public Component {
public:
    float pulseScale = 1.1f;
    float pulseDuration = 0.5f;
    float clickScaleDown = 0.9f;
    float clickDuration = 0.1f;

    void WhenCreated() override;
    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;

    void StartPulseAnimation();
    void StopPulseAnimation();
    void OnButtonClick();

private:
    Routine Pulse();
    Routine Click();

    Ref<Button> button;
    Ref<RectTransform> rectTransform;
    Vector3 originalScale{1};
    RoutineHandle pulseRoutine;
};

class GaugeMultiplier final : public Component {
public:
    Ref<Button> getMoreButton;
    Ref<Text> rewardText;
    std::shared_ptr<const GaugeMultiplierDatabase> multiplierDatabase;
    Ref<PointerRotator> pointerRotator;
    Ref<GaugeMultiplierVisual> visualManager;
    Ref<UILevelComplete> parentPage;

    /// The chosen factor; nothing in the game listens.
    Event<int> OnMultiplierSelected;

    bool IsSpinning() const { return pointerRotator && pointerRotator->IsSpinning(); }
    int CurrentReward() const { return currentReward; }
    int MultiplierValue() const { return multiplierValue; }

    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;

    void ShowGaugeMultiplier();
    void HideGaugeMultiplier();
    void StartSpin();
    void StopSpin();
    void SetMultiplierConfig();
    void SetBaseReward();
    int GetMultiplierAtPosition(float angle) const;
    const GaugeMultiplierConfigSO* GetActiveConfig() const { return activeConfig; }
    void HandleSpinStopped(float finalAngle);
    void UpdateRewardText();
    void AnimateRewardText();

private:
    Routine AskForVideo(int multiplier);

    const GaugeMultiplierConfigSO* activeConfig = nullptr;
    int currentReward = 0;
    int multiplierValue = 1;
    RoutineHandle askRoutine;
};

} // namespace Pellio
