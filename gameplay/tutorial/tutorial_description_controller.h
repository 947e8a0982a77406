#pragma once

#include "framework/utilities/scene_singleton.h"
#include "gameplay/levels/level_data.h"

/// A line of advice over the board, from the level's data. One is shown at a time, until a later level load
/// replaces or removes it; a level drawn past the end of the list shows none.
class TutorialDescriptionController final : public Corvane::SceneSingleton<TutorialDescriptionController> {
public:
    /// A world-space canvas whose second child holds the text.
    Corvane::Prefab tutorialDescriptionCanvas;

    /// Only for a level played as itself, not as a replacement drawn beyond the end of the list.
    void InitializeTutorial(const Corvane::TutorialDescription& description);

    /// The advice shown now, or null.
    Corvane::GameObject* Shown() const { return spawnedTutorialCanvas; }

    /// The advice is over the board only while its level is played: a result page's veil lets the world
    /// show through, and the advice must not read through it.
    void EachFrame() override;

private:
    Corvane::Ref<Corvane::GameObject> spawnedTutorialCanvas;
};
