/*
 * Gives each stop on the map its level number, chooses its look by comparing its index with the
 * furthest level reached, and announces taps. The base class makes the choice and handles the tap;
 * the derived class only paints. `Init` has to run before a tap can carry the right index, because
 * `levelId` starts at 0. The click event lives in shared state, so one listener hears the taps of
 * all the stops.
 */
#include "screens/map/map_level_behavior.h"

#include "framework/audio/audio_controller.h"
#include "gameplay/board/level_controller.h"
#include "platform/core/launch.h"
#include "platform/scene/game_object.h"
#include "screens/map/map_data.h"

#include <string>

namespace Pellio {
namespace {

struct LevelClickState {
    Event<int> onLevelClicked;
};

} // namespace

Event<int>& MapLevelAbstractBehavior::OnLevelClicked() {
    return Launch::State<LevelClickState>().onLevelClicked;
}

void MapLevelAbstractBehavior::UnloadStatic() {
    OnLevelClicked().Clear();
}

void MapLevelAbstractBehavior::WhenCreated() {
    if (button) button->onClick.Add(this, [this] { OnButtonClicked(); });
}

void MapLevelAbstractBehavior::Init(int id) {
    levelId = id;
    // Named by its level, so that a stop can be found on the map.
    Object().name = "Map level " + std::to_string(id + 1);
    if (levelNumber) levelNumber->SetText(std::to_string(id + 1));
    // With a furthest index of 4, stops 0 to 3 are open, 4 is current, and 5 onwards are closed.
    const int maxReached = LevelController::MaxReachedLevelIndex();
    if (id < maxReached)
        InitOpen();
    else if (id == maxReached)
        InitCurrent();
    else
        InitClose();
}

void MapLevelAbstractBehavior::OnButtonClicked() {
    AudioController::PlaySound(AudioController::AudioClips().buttonSound);
    // Stored before the event is raised, so a listener already finds this level as the last
    // accessed one.
    MapSessionData::SetLastAccessedLevel(levelId);
    OnLevelClicked().Raise(levelId);
}

void MapLevelBehavior::InitOpen() {
    Paint(openedText, openedCircle, true);
}

void MapLevelBehavior::InitClose() {
    Paint(closedText, closedCircle, false);
}

void MapLevelBehavior::InitCurrent() {
    Paint(reachedText, reachedCircle, true);
    // Has to follow `Paint`, which switches the marker off whatever the state.
    if (currentMarker) currentMarker->Object().SetActive(true);
}

void MapLevelBehavior::Paint(Color text, Color circle, bool reached) {
    if (levelNumber) levelNumber->color = text;
    if (innerCircle) innerCircle->color = circle;
    // A level not reached yet shows where the road goes, but its button is hidden: it takes no tap.
    if (button) button->Object().SetActive(reached);
    if (currentMarker) currentMarker->Object().SetActive(false);
}

} // namespace Pellio
