#include "framework/save/save_controller.h"

#include "framework/save/save_worker.h"
#include "framework/save/save_wrapper.h"
#include "platform/core/clock.h"
#include "platform/core/launch.h"
#include "platform/core/log.h"
#include "platform/scene/game_object.h"

#include <atomic>

namespace Corvane {
namespace {

struct SaveState {
    GlobalSave globalSave;
    bool isSaveLoaded = false;
    std::atomic<bool> isSaveRequired = false; ///< The worker sets it again when a write fails.
    Event<> onSaveLoaded;
    SaveWorker worker;
};

SaveState& State() {
    return Launch::State<SaveState>();
}

void InitClear(float time) {
    State().globalSave = {};
    State().globalSave.Init(time);
    Log::Info("[Save Controller]: Created clear save!");
    State().isSaveLoaded = true;
}

void Load(float time) {
    if (State().isSaveLoaded) return;
    State().globalSave = BaseSaveWrapper::ActiveWrapper().Load(SaveController::SAVE_FILE_NAME);
    State().globalSave.Init(time);
    Log::Info("[Save Controller]: Save is loaded!");
    State().isSaveLoaded = true;
    State().onSaveLoaded.Raise();
}

/// Runs on either thread.
void Write(BaseSaveWrapper& wrapper, const GlobalSave& save, const std::string& fileName) {
    try {
        wrapper.Save(save, fileName);
        Log::Info("[Save Controller]: Game is saved!");
    } catch (const std::exception& error) {
        State().isSaveRequired = true;
        Log::Error("[Save Controller]: The game was not saved: {}", error.what());
    }
}

void WriteNow(const GlobalSave& save, const std::string& fileName) {
    SaveController::WaitForWrites();
    Write(BaseSaveWrapper::ActiveWrapper(), save, fileName);
}

} // namespace

/// Saves on the timer and whenever the game may be about to end. A window that has already lost its focus
/// goes on running, so pausing and quitting are occasions of their own.
class SaveController::EngineCallbackReciever final : public Component {
public:
    Routine AutoSave(float delay) {
        while (true) {
            co_await WaitForSeconds(delay);
            Save();
        }
    }

    void WhenFocusChanged(bool hasFocus) override {
        if (!hasFocus) Save();
    }

    void WhenPaused(bool isPaused) override {
        if (isPaused) Save();
    }

    void WhenQuitting() override {
        // Should the write under way fail, this is the last chance to try again.
        WaitForWrites();
        Save();
    }
};

void SaveController::Init(float autoSaveDelay, bool clearSave, float overrideTime) {
    Serializer::Init();
    Launch::OnShutdown([] { State().worker.Stop(); });

    GameObject& object = GameObject::Create("[SAVE CALLBACK RECIEVER]");
    object.KeepAcrossScenes();
    auto& receiver = object.AddComponent<EngineCallbackReciever>();

    const float time = overrideTime == USE_GAME_TIME ? float(Time::GameTime()) : overrideTime;
    if (clearSave)
        InitClear(time);
    else
        Load(time);

    if (autoSaveDelay > 0) receiver.StartRoutine(receiver.AutoSave(autoSaveDelay));
}

bool SaveController::IsSaveLoaded() {
    return State().isSaveLoaded;
}

Event<>& SaveController::OnSaveLoaded() {
    return State().onSaveLoaded;
}

float SaveController::GameTime() {
    return State().globalSave.gameTime;
}

DateTime SaveController::LastExitTime() {
    return State().globalSave.lastExitTime;
}

void SaveController::UpdateTime(float time) {
    State().globalSave.Time = time;
}

ISaveObject* SaveController::GetSaveObject(int32_t hash, const SaveObjectType& type, std::string_view name) {
    if (IsSaveLoaded()) return State().globalSave.GetSaveObject(hash, type, name);
    Log::Error("Save controller has not been initialized");
    return nullptr;
}

void SaveController::MarkAsSaveIsRequired() {
    State().isSaveRequired = true;
}

bool SaveController::IsSaveRequired() {
    return State().isSaveRequired;
}

void SaveController::Save(bool forceSave, bool useThreads) {
    SaveState& state = State();
    if (!state.isSaveLoaded || !(forceSave || state.isSaveRequired)) return;
    // The load has said why; the player's file stays as it was until a launch that can read it.
    if (Serializer::IsLeftAlone(SAVE_FILE_NAME)) return;

    state.globalSave.Flush(true);
    // Cleared before the write starts, so that the mark of a failure is not wiped out.
    state.isSaveRequired = false;

    BaseSaveWrapper& wrapper = BaseSaveWrapper::ActiveWrapper();
    if (!useThreads || !wrapper.UseThreads()) return WriteNow(state.globalSave, SAVE_FILE_NAME);
    state.worker.Submit(
        [&wrapper, save = state.globalSave.Snapshot()] { Write(wrapper, save, SAVE_FILE_NAME); });
}

void SaveController::WaitForWrites() {
    State().worker.WaitUntilIdle();
}

void SaveController::SaveCustom(GlobalSave& save) {
    save.Flush(false);
    WriteNow(save, SAVE_FILE_NAME);
}

void SaveController::PresetsSave(const std::string& fileName) {
    State().globalSave.Flush(false);
    WriteNow(State().globalSave, fileName);
}

void SaveController::Info() {
    State().globalSave.Info();
}

void SaveController::DeleteSaveFile() {
    WaitForWrites();
    BaseSaveWrapper::ActiveWrapper().Delete(SAVE_FILE_NAME);
}

GlobalSave SaveController::GetGlobalSave() {
    WaitForWrites();
    GlobalSave save = BaseSaveWrapper::ActiveWrapper().Load(SAVE_FILE_NAME);
    save.Init(float(Time::GameTime()));
    return save;
}

} // namespace Corvane
