#pragma once

#include "framework/utilities/scene_singleton.h"
#include "gameplay/levels/level_data.h"

/// A line of advice over the board, from the level's data. One is shown at a time, until a later level load
/// removes or replaces it.
class TutorialDescriptionController final : public Corvane::SceneSingleton<TutorialDescriptionController> {
public:
    /// A world-space canvas whose second child holds the text.
    Corvane::Prefab tutorialDescriptionCanvas;

    /// Only for a level played as itself, not as a replacement drawn beyond the end of the list.
    void InitializeTutorial(const Corvane::TutorialDescription& description);

private:
    Corvane::Ref<Corvane::GameObject> spawnedTutorialCanvas;
};
