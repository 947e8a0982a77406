#pragma once

#include "framework/save/save_object.h"
#include "platform/core/date_time.h"

#include <memory>
#include <vector>

namespace Corvane {

/// A stored text. It never changes, so copies of a save share it, even across threads. It may be null.
using SharedText = std::shared_ptr<const std::string>;

/// What the save needs of a record's type.
struct SaveObjectType {
    std::shared_ptr<ISaveObject> (*create)();
    /// Each member that does not fit takes its default, with one error naming `record` and the member.
    std::shared_ptr<ISaveObject> (*fromJson)(std::string_view json, std::string_view record);
    std::string (*toJson)(const ISaveObject& object);
};

template <std::derived_from<ISaveObject> T>
inline constexpr SaveObjectType SAVE_OBJECT_TYPE = {
    []() -> std::shared_ptr<ISaveObject> { return std::make_shared<T>(); },
    [](std::string_view json, std::string_view record) -> std::shared_ptr<ISaveObject> {
        auto object = std::make_shared<T>();
        ReadPlayerRecord(json, record, *object);
        return object;
    },
    [](const ISaveObject& object) { return ToJson(static_cast<const T&>(object)); },
};

/// One named record. Until somebody asks for it, it is only text, which every write keeps as it is.
struct SavedDataContainer {
    int32_t hash = 0;
    SharedText json;
    bool Restored = false; ///< Whether the record is live in this launch.
    std::shared_ptr<ISaveObject> saveObject;
    const SaveObjectType* type = nullptr;

    /// Makes the live object from the text. A text that is no record at all gives the defaults and an
    /// error; a member that does not fit, by its type or by the range its record states, takes its
    /// default with one error that names the record (`name`, or the hash where none is given) and the
    /// member.
    void Restore(const SaveObjectType& as, std::string_view name = {});
};

/// The whole save: the root object of the file.
struct GlobalSave {
    SharedText buildId;
    int32_t levelId = 0;
    std::vector<SavedDataContainer> saveObjects;     ///< As last flushed, without the live objects.
    std::vector<SavedDataContainer> saveObjectsList; ///< The live records.
    float gameTime = 0;
    DateTime lastExitTime;
    float lastFlushTime = 0;
    float Time = 0;

    void Init(float time);

    /// Turns the live records into `saveObjects`.
    void Flush(bool updateLastExitTime);

    /// All that goes into the file, sharing nothing with this save that can change.
    GlobalSave Snapshot() const;

    /// The same object at every request. Throws if the record is live as another type.
    template <class T>
    T* GetSaveObject(int32_t hash) {
        return static_cast<T*>(GetSaveObject(hash, SAVE_OBJECT_TYPE<T>));
    }
    /// `name` is the record's, for the log, where the caller knows it.
    ISaveObject* GetSaveObject(int32_t hash, const SaveObjectType& type, std::string_view name = {});

    /// Logs every record.
    void Info() const;
};

} // namespace Corvane
