#pragma once

#include "platform/ui/canvas.h"
#include "platform/ui/canvas_system.h"
#include "platform/ui/image.h"
#include "tests/support/stage.h"

#include <gtest/gtest.h>

namespace Testing {

/// Adds a component to the rectangle's object.
template <class T>
T& Add(Component& sibling) {
    return sibling.Object().AddComponent<T>();
}

/// A child that covers `area`, measured from its parent's bottom left.
inline RectTransform& Box(Component& parent, Rect area) {
    RectTransform& rect = RectTransform::Create("box", &parent.GetTransform());
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetOffsets(area.Min(), area.Max());
    return rect;
}

inline Image& Panel(Component& parent, Rect area) {
    return Add<Image>(Box(parent, area));
}

inline testing::AssertionResult IsAt(const Rect& actual, const Rect& expected) {
    const float error =
        glm::distance(actual.Min(), expected.Min()) + glm::distance(actual.Max(), expected.Max());
    if (error < 0.05f) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "it is at " << actual.x << ", " << actual.y << ", " << actual.width << " x " << actual.height;
}

/// Whether the object covers those pixels of the screen.
inline testing::AssertionResult IsAt(const Component& component, const Rect& expected) {
    return IsAt(RectTransform::Of(component.Object()).WorldBounds(), expected);
}

/// A stage with an unscaled overlay canvas that takes presses, so that units are pixels.
class CanvasStage : public Stage, public testing::Test {
protected:
    Canvas& canvas = Add<Canvas>(RectTransform::Create("canvas"));
    GraphicRaycaster& raycaster = Add<GraphicRaycaster>(canvas);
    DrawList drawList;

    /// Runs a frame and gives what it would draw over the scene.
    const std::vector<DrawItem>& Drawn() {
        Frame();
        CanvasSystem::Fill(drawList);
        return drawList.overlay;
    }
};

} // namespace Testing
