#pragma once

#include "framework/save/global_save.h"
#include "framework/utilities/name_hash.h"
#include "platform/core/event.h"

namespace Corvane {

/// The player's progress: named records in one file. An owner asks for its record once, changes it in
/// place and calls `MarkAsSaveIsRequired`; the file is written at the next occasion. For the main thread.
class SaveController {
public:
    static constexpr char SAVE_FILE_NAME[] = "save";

    /// As `overrideTime`: the save's time base is the game time.
    static constexpr float USE_GAME_TIME = -1;

    /// Loads the save, or starts an empty one, and saves every `autoSaveDelay` seconds if that is above 0.
    static void Init(float autoSaveDelay, bool clearSave = false, float overrideTime = USE_GAME_TIME);

    static bool IsSaveLoaded();
    static Event<>& OnSaveLoaded();
    static float GameTime();
    static DateTime LastExitTime();
    static void UpdateTime(float time);

    /// The live record, valid for the whole launch; null, with an error, before the save is loaded.
    /// A name must always be asked for as the same type.
    template <class T>
    static T* GetSaveObject(std::string_view name) {
        return static_cast<T*>(GetSaveObject(NameHash(name), SAVE_OBJECT_TYPE<T>, name));
    }
    template <class T>
    static T* GetSaveObject(int32_t hash) {
        return static_cast<T*>(GetSaveObject(hash, SAVE_OBJECT_TYPE<T>));
    }

    static void MarkAsSaveIsRequired();
    static bool IsSaveRequired();

    /// Writes the save if it is marked, or forced. With threads it costs the caller only the flush and a
    /// copy. A write that fails logs an error, leaves the old file whole and marks the save again.
    static void Save(bool forceSave = false, bool useThreads = true);

    /// Returns when every save so far has been written or has failed.
    static void WaitForWrites();

    // For debugging and tools.

    /// Flushes another save and writes it in place of the player's.
    static void SaveCustom(GlobalSave& save);

    /// Writes the current state to another file of the persistent folder.
    static void PresetsSave(const std::string& fileName);
    static void Info();
    static void DeleteSaveFile();

    /// What the file holds, as a separate save.
    static GlobalSave GetGlobalSave();

private:
    class EngineCallbackReciever;

    static ISaveObject* GetSaveObject(int32_t hash, const SaveObjectType& type, std::string_view name = {});
};

} // namespace Corvane
