/*
 * Keeps the records of a save in two forms: text in `saveObjects`, and a working list whose
 * entries become objects when first asked for. `Init` builds the list from the loaded text,
 * `GetSaveObject` restores its entries, and `Flush` turns them back into text, so a change to an
 * object reaches `saveObjects` only at a flush.
 */
#include "framework/save/global_save.h"

#include "platform/core/log.h"

#include <algorithm>

namespace Corvane {

void SavedDataContainer::Restore(const SaveObjectType& as, std::string_view name) {
    const std::string record = name.empty() ? fmt::format("[Save Controller]: The save record {}", hash)
                                            : fmt::format("[Save Controller]: The save record \"{}\"", name);
    try {
        saveObject = json ? as.fromJson(*json, record) : as.create();
    } catch (const JsonError& error) {
        Log::Error("{} is damaged and starts afresh: {}", record, error.what());
        saveObject = as.create();
    }
    type = &as;
    Restored = true;
}

void GlobalSave::Init(float time) {
    saveObjectsList = saveObjects;
    // A flag loaded from the file tells of an earlier launch; left set, it would make
    // `GetSaveObject` skip `Restore` although there is no object yet.
    for (SavedDataContainer& container : saveObjectsList) container.Restored = false;
    lastFlushTime = Time = time;
}

void GlobalSave::Flush(bool updateLastExitTime) {
    // By index: a record's own `Flush` may ask for a new record.
    for (size_t i = 0; i < saveObjectsList.size(); ++i)
        if (ISaveObject* object = saveObjectsList[i].saveObject.get()) object->Flush();

    saveObjects.clear();
    for (SavedDataContainer& container : saveObjectsList) {
        // A record that nobody asked for has no object, so its old text goes on. A live one gets a
        // new string, as a snapshot may still share the old one.
        if (container.Restored)
            container.json = std::make_shared<std::string>(container.type->toJson(*container.saveObject));
        saveObjects.push_back({container.hash, container.json, container.Restored});
    }

    // Adds only the time since the last flush: from 100 to 130 it adds 30, and a second flush at
    // 130 adds 0.
    gameTime += Time - lastFlushTime;
    lastFlushTime = Time;
    if (updateLastExitTime) lastExitTime = DateTime::Now();
}

GlobalSave GlobalSave::Snapshot() const {
    return {buildId, levelId, saveObjects, {}, gameTime, lastExitTime, lastFlushTime, Time};
}

ISaveObject* GlobalSave::GetSaveObject(int32_t hash, const SaveObjectType& type, std::string_view name) {
    auto container = std::ranges::find(saveObjectsList, hash, &SavedDataContainer::hash);
    // The insertion may move the containers but not the objects they point to, so pointers handed
    // out earlier stay valid.
    if (container == saveObjectsList.end()) container = saveObjectsList.insert(container, {.hash = hash});
    if (!container->Restored) container->Restore(type, name);
    if (container->type != &type)
        throw std::logic_error(fmt::format("The save record {} was requested as two different types", hash));
    return container->saveObject.get();
}

void GlobalSave::Info() const {
    for (const SavedDataContainer& container : saveObjectsList) {
        Log::Info("Hash: {}", container.hash);
        Log::Info("Save Object: {}", container.json ? *container.json : "");
    }
}

} // namespace Corvane
