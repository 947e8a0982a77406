#pragma once

// The pages that a level opens and closes on. Each builds its page under the main canvas, hidden.

#include "scenes/kit/kit.h"

namespace Corvane {
class AddLivesPanel;
class UIGame;
class UIMainMenu;
} // namespace Corvane

namespace Scenes {

/// Every page below, in the order they stack, back to front. Returns the in-level page, whose safe area
/// takes the power-up bar along its bottom edge (set `powerUpsUIController` to it).
UIGame& GamePages(const Component& mainCanvas);

UIGame& GamePage(const Component& mainCanvas);
UIMainMenu& MainMenuPage(const Component& mainCanvas, AddLivesPanel* livesPanel = nullptr);
void LevelCompletePage(const Component& mainCanvas);
void LevelFailedPage(const Component& mainCanvas, AddLivesPanel* livesPanel = nullptr);

/// Keeps an arrow pointing the reading way: as drawn in left-to-right languages, mirrored in right-to-left
/// ones, and turned again when the language changes.
class PointsTheReadingWay final : public Component {
public:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void Turn();
};

/// A raised button with an icon on the left of its label.
Button& IconTextButton(const Component& parent, std::string name, std::string_view icon, const Words& words,
                       ButtonStyle style, const Place& place);

/// A pill that reads "LEVEL 12": the word from the string table, and the number that the page writes.
Text& LevelPill(const Component& parent, const Place& place);

/// Moves an existing rectangle to a place, as `Node` would have put it.
void PlaceRect(RectTransform& rect, const Place& place);

} // namespace Scenes
