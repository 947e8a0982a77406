/*
 * Runs the game frame by frame and turns window events into focus, pause and quit notices for the
 * components. A frame reads the window, advances time, input and scene loading, runs the component
 * steps with animation between them, then lays out, draws and destroys. The flags for focus, pause
 * and quit guard against repeated notices, and the last two also stop the frames.
 */
#include "platform/application.h"

#include "platform/core/clock.h"
#include "platform/core/preferences.h"
#include "platform/scene/animator.h"
#include "platform/scene/input.h"
#include "platform/scene/particle_system.h"
#include "platform/scene/world.h"
#include "platform/services/audio_device.h"
#include "platform/services/render_device.h"
#include "platform/services/window.h"
#include "platform/tweening/timeline.h"
#include "platform/ui/canvas_system.h"
#include "platform/ui/events/event_system.h"

namespace Platform {

Application::~Application() {
    // Joined before the unload, so that no worker is still running while the world is taken down.
    launch.JoinWorkers();
    World::Current().UnloadEverything();
}

void Application::Start(std::vector<Scene> scenes) {
    Time::Start();
    SceneManager::Start(std::move(scenes));
}

void Application::Frame() {
    // Comes before the pause check, because the event that resumes the game arrives here.
    ReadWindow();
    if (isPaused || hasQuit) return;

    World& world = World::Current();
    Time::BeginFrame();
    Input::BeginFrame();
    SceneManager::AdvanceLoading();
    world.RunPendingStarts();

    while (Time::NextFixedStep()) world.RunStep(Step::Fixed);

    CanvasSystem::FitToScreen();
    EventSystem::Update();

    world.RunStep(Step::Frame);

    Routines::ResumeDue();
    Tweening::Scheduler::Advance();

    Animator::AdvanceAll();
    ParticleSystem::AdvanceAll();

    world.RunStep(Step::Late);

    // Layout follows the late step, so what that step changes is drawn in the same frame.
    CanvasSystem::UpdateLayout();
    Draw();
    Routines::ResumeAtEndOfFrame();
    world.DestroyDoomed();
}

void Application::Quit() {
    if (std::exchange(hasQuit, true)) return;
    SetFocus(false);
    World::Current().Broadcast([](Component& component) { component.WhenQuitting(); });
    // Saves after the notice, to keep what components change while quitting.
    Preferences::Save();
    launch.JoinWorkers();
}

void Application::ReadWindow() {
    while (auto event = Screen().NextEvent()) {
        switch (event->type) {
            using enum WindowEvent::Type;
        case FocusLost: SetFocus(false); break;
        case FocusGained: SetFocus(true); break;
        case Paused: SetPaused(true); break;
        case Resumed: SetPaused(false); break;
        // Events queued behind the quit stay unread.
        case Quit: return this->Quit();
        default: Input::Queue(std::move(*event));
        }
    }
}

void Application::SetFocus(bool focused) {
    if (std::exchange(hasFocus, focused) == focused) return;
    World::Current().Broadcast([focused](Component& component) { component.WhenFocusChanged(focused); });
    if (!focused) Preferences::Save();
}

void Application::SetPaused(bool paused) {
    if (std::exchange(isPaused, paused) == paused) return;
    if (AudioDevice* audio = Services::Find<AudioDevice>()) audio->SetPaused(paused);
    // As on a phone, the background has no focus.
    if (paused) SetFocus(false);
    // Pausing reports the lost focus before the pause; resuming reports the end of the pause
    // before the focus.
    World::Current().Broadcast([paused](Component& component) { component.WhenPaused(paused); });
    if (paused)
        Preferences::Save();
    else
        SetFocus(true);
}

void Application::Draw() {
    RenderDevice* device = Services::Find<RenderDevice>();
    // Without a render device the frame still runs, but draws nothing.
    if (!device) return;
    CanvasSystem::Fill(drawList);
    device->Draw(drawList);
}

} // namespace Platform
