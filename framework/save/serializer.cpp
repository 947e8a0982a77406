#include "framework/save/serializer.h"

#include "framework/save/save_format.h"
#include "platform/core/files.h"
#include "platform/core/launch.h"
#include "platform/core/log.h"

namespace Corvane {
namespace {

struct SerializerState {
    std::string persistentDataPath = Files::PersistentPath("");
};

std::string PathOf(const std::string& fileName) {
    return Launch::State<SerializerState>().persistentDataPath + fileName;
}

} // namespace

void Serializer::Init() {
    Launch::State<SerializerState>();
}

void Serializer::Serialize(const GlobalSave& save, const std::string& fileName) {
    Files::WriteAtomically(PathOf(fileName), EncodeSave(save));
}

GlobalSave Serializer::Deserialize(const std::string& fileName) {
    const std::string path = PathOf(fileName);
    if (!Files::Exists(path)) {
        Log::Warning("File at path : \"{}\" does not exist.", path);
        return {};
    }
    try {
        return DecodeSave(Files::Read(path));
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        Files::KeepAside(path);
        return {};
    }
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
