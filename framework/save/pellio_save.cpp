/*
 * Moves whole records between memory and one file for each type name. The private methods work on
 * plain text and the templates of `PellioSave` add the type, which is why loading passes its
 * parser in as a callback. `Read` and `Write` share a set of type names kept for the launch: what
 * `Read` finds left alone, `Write` refuses.
 */
#include "framework/save/pellio_save.h"

#include "platform/core/files.h"
#include "platform/core/launch.h"
#include "platform/core/log.h"

#include <set>

namespace Pellio {
namespace {

std::string PathOf(const std::string& type) {
    return PellioSave::SaveDirectory() + "/" + type + ".json";
}

/// The record files that could not be read in this launch, and so are not written over until the next.
struct PellioSaveState {
    std::set<std::string> leftAlone;
};

} // namespace

std::string PellioSave::SaveDirectory() {
    return Files::PersistentPath("Pellio Saves");
}

bool PellioSave::Write(const std::string& type, const std::string& text) {
    const std::string path = PathOf(type);
    if (Launch::State<PellioSaveState>().leftAlone.contains(type)) {
        Log::Error("Error saving data: \"{}\" could not be read in this launch, so it is not written over",
                   path);
        return false;
    }
    try {
        // Both steps are inside the `try`, so a folder that cannot be created also ends as false.
        Files::CreateFolder(SaveDirectory());
        Files::WriteAtomically(path, text);
    } catch (const std::exception& error) {
        Log::Error("Error saving data: {}", error.what());
        return false;
    }
    Log::Info("Successfully saved {} data to {}", type, path);
    return true;
}

void PellioSave::Read(const std::string& type, const SimpleStringCallback& parse) {
    const std::string path = PathOf(type);
    const std::string what = "Error loading data: the " + type + " file";
    // `Load` returns its record right after this, so `parse` has to fill it before the call ends.
    switch (Files::ReadPlayerFile(path, parse, {.what = what})) {
    case Files::Found::Nothing: return Log::Warning("Save file not found for {}", type);
    case Files::Found::Taken: return Log::Info("Successfully loaded {} data from {}", type, path);
    // Unlike the case below, this leaves no mark, so the next `Write` can put a fresh record in
    // place.
    case Files::Found::KeptAside: return;
    case Files::Found::LeftAlone: Launch::State<PellioSaveState>().leftAlone.insert(type); return;
    }
}

bool PellioSave::Remove(const std::string& type) {
    // A missing file gives false as well, so false alone does not tell whether a file remains.
    if (!Files::Exists(PathOf(type))) {
        Log::Warning("No save file found for {}", type);
        return false;
    }
    try {
        Files::Delete(PathOf(type));
    } catch (const std::exception& error) {
        Log::Error("Error deleting save file: {}", error.what());
        return false;
    }
    Log::Info("Successfully deleted {} save file", type);
    return true;
}

std::optional<DateTime> PellioSave::LastWriteTime(const std::string& type) {
    const auto ticks = Files::LastWriteUnixTicks(PathOf(type));
    // The empty result is also how `SaveExists` says no.
    if (!ticks) return std::nullopt;
    return DateTime::FromUnixTicks(*ticks).ToLocalTime();
}

} // namespace Pellio
