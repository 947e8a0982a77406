/*
 * Leads the pointer through a level's tutorial steps, each bound at load to the element then on
 * its cell. A tap on the element pointed at hides the pointer and moves stepIndex on; the next
 * submission looks from there for an unpicked, highlighted element. A tap must be reported before
 * its submission, or the same step could be pointed at again.
 */
#include "gameplay/tutorial/level_tutorial.h"

#include "gameplay/board/level_controller.h"
#include "gameplay/tutorial/tutorial_controller.h"

namespace Corvane::Stavoro {

void LevelTutorial::Initialise(std::span<const TutorialStep> tutorialSteps) {
    // A pointer of the level before, left up when it was replaced without a visit to the menu.
    TutorialCanvasController::ResetPointer();
    steps.assign(tutorialSteps.size(), {});
    stepIndex = 0;
    for (size_t i = 0; i < tutorialSteps.size(); ++i)
        steps[i].LevelElementBehavior = LevelController::GetLevelElement(tutorialSteps[i].elementPosition);

    if (!steps.empty() && steps[0].LevelElementBehavior && steps[0].LevelElementBehavior->IsHighlighted())
        Point(steps[0]);
}

void LevelTutorial::OnElementClicked(const BaseCharacterBehavior& character) {
    if (steps.empty()) return;
    const LevelElementBehavior* tapped = &character;
    // Marks later steps too, so one tapped early is passed over when the search reaches it.
    for (TutorialStepCase& step : steps)
        if (step.LevelElementBehavior.Get() == tapped) step.IsPicked = true;

    if (stepIndex < 0 || stepIndex >= static_cast<int>(steps.size())) return;
    const TutorialStepCase& current = steps[static_cast<size_t>(stepIndex)];
    if (current.LevelElementBehavior.Get() == tapped && current.IsActive) {
        TutorialCanvasController::ResetPointer();
        ++stepIndex;
    }
}

void LevelTutorial::OnElementSubmitted() {
    if (stepIndex < 0 || stepIndex >= static_cast<int>(steps.size())) return;
    // With stepIndex 1, step 1 already picked and step 2 highlighted, step 2 gets the pointer and
    // stepIndex becomes 2. When no step qualifies, stepIndex stays for the next submission.
    for (size_t i = static_cast<size_t>(stepIndex); i < steps.size(); ++i) {
        TutorialStepCase& step = steps[i];
        if (!step.LevelElementBehavior || step.IsPicked || !step.LevelElementBehavior->IsHighlighted())
            continue;
        Point(step);
        stepIndex = static_cast<int>(i);
        return;
    }
}

void LevelTutorial::Unload() {
    TutorialCanvasController::ResetPointer();
}

void LevelTutorial::Point(TutorialStepCase& step) {
    Vector3 position = step.LevelElementBehavior->GetTransform().Position();
    position.y = POINTER_HEIGHT;
    TutorialCanvasController::ActivatePointer(position, TutorialCanvasController::POINTER_DEFAULT);
    step.IsActive = true;
}

} // namespace Corvane::Stavoro
