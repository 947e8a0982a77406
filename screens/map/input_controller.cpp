/*
 * Copies the pointer position once when created and once each frame, and hands out that copy, so
 * readers between two copies get the same point. Presses and releases are asked of `Input`
 * directly.
 */
#include "screens/map/input_controller.h"

#include "platform/core/launch.h"
#include "platform/scene/input.h"

namespace Pellio {
namespace {

struct PointerState {
    Vector2 position;
};

Vector2& Position() {
    return Launch::State<PointerState>().position;
}

} // namespace

Vector2 InputController::MousePosition() {
    return Position();
}

bool InputController::WasClickPressed() {
    return Input::WasPointerPressed();
}

bool InputController::WasClickReleased() {
    return Input::WasPointerReleased();
}

void InputController::WhenCreated() {
    Position() = Input::PointerPosition();
}

void InputController::EachFrame() {
    Position() = Input::PointerPosition();
}

} // namespace Pellio
