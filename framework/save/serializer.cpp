#include "framework/save/serializer.h"

#include "framework/save/save_format.h"
#include "platform/core/files.h"
#include "platform/core/launch.h"
#include "platform/core/log.h"

#include <mutex>
#include <set>

namespace Corvane {
namespace {

struct SerializerState {
    std::string persistentDataPath = Files::PersistentPath("");
    /// The files that could not be read in this launch, and so are not written over until the next.
    std::set<std::string> leftAlone;
    std::mutex mutex; ///< Over `leftAlone`: the worker writes while the main thread may read.
};

std::string PathOf(const std::string& fileName) {
    return Launch::State<SerializerState>().persistentDataPath + fileName;
}

} // namespace

void Serializer::Init() {
    Launch::State<SerializerState>();
}

void Serializer::Serialize(const GlobalSave& save, const std::string& fileName) {
    const std::string path = PathOf(fileName);
    if (IsLeftAlone(fileName))
        throw FileError(
            fmt::format("\"{}\" could not be read in this launch, so it is not written over", path));
    Files::WriteAtomically(path, EncodeSave(save));
}

GlobalSave Serializer::Deserialize(const std::string& fileName) {
    const std::string path = PathOf(fileName);
    if (!Files::Exists(path)) {
        Log::Warning("File at path : \"{}\" does not exist.", path);
        return {};
    }
    GlobalSave save;
    // A folder in the save's place is not taken for a damaged save: it is left as it is, as any other
    // file that cannot be opened, and the player's progress is not written over it.
    const Files::Found found =
        Files::ReadPlayerFile(path, [&save](const std::string& text) { save = DecodeSave(text); },
                              {.what = "[Save Controller]: The save", .folderIsDamage = false});
    if (found == Files::Found::LeftAlone) {
        SerializerState& state = Launch::State<SerializerState>();
        const std::lock_guard lock(state.mutex);
        state.leftAlone.insert(fileName);
    }
    return save;
}

bool Serializer::IsLeftAlone(const std::string& fileName) {
    SerializerState& state = Launch::State<SerializerState>();
    const std::lock_guard lock(state.mutex);
    return state.leftAlone.contains(fileName);
}

bool Serializer::FileExistsAtPDP(const std::string& fileName) {
    return FileExistsAtPath(PathOf(fileName));
}

bool Serializer::FileExistsAtPath(const std::string& path) {
    return Files::Exists(path);
}

void Serializer::DeleteFileAtPDP(const std::string& fileName) {
    DeleteFileAtPath(PathOf(fileName));
}

void Serializer::DeleteFileAtPath(const std::string& path) {
    Files::Delete(path);
}

} // namespace Corvane
