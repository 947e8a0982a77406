#include "platform/core/preferences.h"

#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/launch.h"
#include "platform/core/log.h"

namespace Platform {
namespace {

using Kind = JsonValue::Kind;

constexpr std::string_view FILE_NAME = "preferences.json";

struct PreferencesState {
    std::optional<JsonValue> values; ///< Read on first use.
    bool hasChanges = false;
    bool isLeftAlone = false; ///< The file could not be read, so this launch does not write over it.
};

PreferencesState& State() {
    return Launch::State<PreferencesState>();
}

JsonValue ReadFile() {
    JsonValue values{.kind = Kind::Object};
    const Files::Found found = Files::ReadPlayerFile(Files::PersistentPath(FILE_NAME),
                                                     [&values](const std::string& text) {
                                                         JsonValue read = JsonValue::Parse(text);
                                                         JsonReader(read).Expect(Kind::Object);
                                                         values = std::move(read);
                                                     },
                                                     {.what = "The preferences"});
    State().isLeftAlone = found == Files::Found::LeftAlone;
    return values;
}

JsonValue& Values() {
    if (!State().values) State().values = ReadFile();
    return *State().values;
}

template <class T>
T Get(std::string_view key, Kind kind, T value) {
    const JsonValue* stored = Values().Find(key);
    if (stored && stored->kind == kind) ReadJson(JsonReader(Values()).At(*stored), value);
    return value;
}

template <class T>
void Set(std::string_view key, const T& value) {
    Preferences::DeleteKey(key);
    FieldWriter{Values()}(key, value);
    State().hasChanges = true;
}

} // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
    return Get(key, Kind::Integer, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return Get(key, Kind::Real, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return Get(key, Kind::String, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool Preferences::HasKey(std::string_view key) {
    return Values().Find(key) != nullptr;
}

void Preferences::DeleteKey(std::string_view key) {
    if (std::erase_if(Values().items, [key](const JsonValue& value) { return value.name == key; }) > 0)
        State().hasChanges = true;
}

void Preferences::Save() {
    if (!State().hasChanges || State().isLeftAlone) return;
    try {
        Files::WriteAtomically(Files::PersistentPath(FILE_NAME), Values().ToText(JsonStyle::Indented));
        State().hasChanges = false;
    } catch (const FileError& error) {
        Log::Error("The preferences were not saved: {}", error.what());
    }
}

} // namespace Platform
