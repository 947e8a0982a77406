#include "gameplay/tutorial/tutorial_description_controller.h"

#include "framework/language/language_utils.h"
#include "framework/language/persistent_font_manager.h"
#include "gameplay/flow/game_controller.h"
#include "platform/scene/camera.h"
#include "platform/text/text.h"

using namespace Pellio;

void TutorialDescriptionController::InitializeTutorial(const TutorialDescription& description) {
    // The advice of the level before is no advice for this one, whatever this one shows.
    if (spawnedTutorialCanvas) Destroy(spawnedTutorialCanvas);
    spawnedTutorialCanvas = nullptr;
    if (description.descriptionKey.empty()) return;
    // A level drawn to play on past the end of the list is not the one that the advice was written for.
    const LevelSave& save = GameController::Save();
    if (save.RealLevelNumber != save.DisplayLevelNumber) return;
    if (!tutorialDescriptionCanvas) return;

    GameObject& canvas = tutorialDescriptionCanvas.Instantiate();
    spawnedTutorialCanvas = canvas;

    Transform& root = canvas.GetTransform();
    if (root.ChildCount() > 1)
        if (Text* text = root.Child(1).Object().GetComponentInChildren<Text>())
            text->SetText(LanguageUtils::GetLocaleString(description.descriptionKey));
    if (PersistentFontManager* fonts = PersistentFontManager::Instance())
        fonts->RegisterAndApplyFontToUI(&canvas);
    root.SetPosition(description.canvasWorldPosition);
    // Square to the camera, so that the words read as they would on a page.
    if (const Camera* camera = Camera::Main()) root.SetRotation(camera->GetTransform().Rotation());
}

void TutorialDescriptionController::EachFrame() {
    Corvane::GameObject* shown = spawnedTutorialCanvas;
    const bool playing = GameController::IsGameActive();
    if (shown && shown->ActiveSelf() != playing) shown->SetActive(playing);
}
