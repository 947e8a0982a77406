/*
 * Turns queued window events into one steady picture of input per frame. `Queue` only stores them;
 * `BeginFrame` moves them into the state that the getters read, so answers hold until it runs
 * again. The span from `Typing` is valid only that long.
 */
#include "platform/scene/input.h"

#include "platform/core/launch.h"

#include <deque>

namespace Platform {
namespace {

struct InputState {
    std::deque<WindowEvent> queue;
    std::vector<WindowEvent> typing;
    Vector2 position;
    Vector2 wheel;
    bool isDown = false;
    bool wasDown = false;
};

InputState& State() {
    return Launch::State<InputState>();
}

} // namespace

Vector2 Input::PointerPosition() {
    return State().position;
}

bool Input::IsPointerDown() {
    return State().isDown;
}

bool Input::WasPointerPressed() {
    return State().isDown && !State().wasDown;
}

bool Input::WasPointerReleased() {
    return !State().isDown && State().wasDown;
}

Vector2 Input::WheelDelta() {
    return State().wheel;
}

std::span<const WindowEvent> Input::Typing() {
    return State().typing;
}

void Input::Queue(WindowEvent event) {
    State().queue.push_back(std::move(event));
}

void Input::BeginFrame() {
    using enum WindowEvent::Type;
    InputState& state = State();
    // Press and release are differences between these two flags, so they last one frame.
    state.wasDown = state.isDown;
    state.wheel = {};
    state.typing.clear();

    // What follows a press or a release waits for the next frame, so that each is seen where it happened.
    for (; !state.queue.empty() && state.isDown == state.wasDown; state.queue.pop_front()) {
        WindowEvent& event = state.queue.front();
        if (event.type == Wheel)
            state.wheel += event.position;
        else if (event.type == Text || event.type == Key)
            state.typing.push_back(std::move(event));
        else
            state.position = event.position;
        // A change here ends the loop. If a press, a release and a text are queued together, they
        // are taken in three successive frames; a repeated press while already down changes
        // nothing and lets the loop go on.
        if (event.type == PointerDown || event.type == PointerUp) state.isDown = event.type == PointerDown;
    }
}

} // namespace Platform
