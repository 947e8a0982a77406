#pragma once

#include "framework/common.h"
#include "gameplay/levels/level_data.h"
#include "platform/core/ref.h"

#include <span>
#include <vector>

namespace Corvane::Stavoro {

class BaseCharacterBehavior;
class LevelElementBehavior;

/// One step of a level's tutorial: the element that stood on its cell when the level loaded.
struct TutorialStepCase {
    Ref<Stavoro::LevelElementBehavior> LevelElementBehavior;
    bool IsActive = false; ///< The pointer has been shown over it.
    bool IsPicked = false; ///< It has been tapped.
};

/// Points at the passenger of the current step until it is tapped, then at the next one that is free to
/// leave. A step tapped out of turn is skipped: a picked step never gets the pointer.
class LevelTutorial {
public:
    /// After the elements have been placed and the board has first been updated.
    void Initialise(std::span<const TutorialStep> tutorialSteps);

    /// For every allowed tap.
    void OnElementClicked(const BaseCharacterBehavior& character);

    /// After each submitted passenger's board update.
    void OnElementSubmitted();

    /// Hides the pointer.
    void Unload();

    int StepIndex() const { return stepIndex; }
    std::span<const TutorialStepCase> Steps() const { return steps; }

    /// The pointer floats this high over the element it points at.
    static constexpr float POINTER_HEIGHT = 1.5f;

private:
    void Point(TutorialStepCase& step);

    int stepIndex = 0;
    std::vector<TutorialStepCase> steps;
};

} // namespace Corvane::Stavoro
