#pragma once

#include "framework/common.h"
#include "platform/core/event.h"
#include "platform/text/text.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/events/pointer_handlers.h"
#include "platform/ui/image.h"

namespace Pellio {

/// A level's stop on the map. A tap on a reached level remembers it as the last accessed one and raises
/// `OnLevelClicked` with its index, which the main menu hears while it is shown.
///
/// It takes drags, so that a drag that starts on it moves the map without starting the level.
class MapLevelAbstractBehavior : public Component, public IDragHandler {
public:
    Ref<Button> button;
    Ref<Text> levelNumber;

    int LevelId() const { return levelId; }

    /// Raised with the 0-based level index.
    static Event<int>& OnLevelClicked();

    /// Forgets every listener, for a scene that goes.
    static void UnloadStatic();

    /// Numbers the stop and shows it as passed, current or locked against the furthest level reached.
    virtual void Init(int levelId);
    virtual void OnButtonClicked();

    void WhenCreated() override;

    void OnDrag(const PointerEventData&) override {}

protected:
    /// Passed: can be tapped to play again.
    virtual void InitOpen() = 0;
    /// Not reached yet: cannot be tapped.
    virtual void InitClose() = 0;
    /// The furthest level reached.
    virtual void InitCurrent() = 0;

private:
    int levelId = 0;
};

/// The round stop of a level, with its number, coloured by its state. The current level carries a pin
/// above it.
class MapLevelBehavior final : public MapLevelAbstractBehavior {
public:
    Ref<Image> innerCircle;
    Ref<Transform> currentMarker;

    Color reachedText;
    Color reachedCircle;
    Color openedText;
    Color openedCircle;
    Color closedText;
    Color closedCircle;

protected:
    void InitOpen() override;
    void InitClose() override;
    void InitCurrent() override;

private:
    void Paint(Color text, Color circle, bool reached);
};

} // namespace Pellio
