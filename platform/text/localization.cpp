/*
 * Resolves text keys through per-locale string tables held in a single `Catalogue`, which each
 * public method reaches through `State()`. Building the catalogue reads the locale list and picks
 * the first selection; a table is loaded when a lookup first needs it and then stays cached. A
 * lookup tries the asked locale, then English, and notes each miss on the way. `GetString` returns
 * the raw entry, so filling in placeholders is a second step, done by `Format`.
 */
#include "platform/text/localization.h"

#include "platform/core/errors.h"
#include "platform/core/json.h"
#include "platform/core/launch.h"
#include "platform/core/resources.h"
#include "platform/services/device.h"

#include <fmt/core.h>

#include <set>

namespace Platform {
namespace {

const std::string LOCALES_FILE = "locales.json";

using StringTable = std::map<std::string, std::string, std::less<>>;

// Adds the field visitor to `Locale` for `LoadData`; the `Catalogue` keeps only the plain `Locale`
// part.
struct LocaleRecord : Locale {
    template <class Visitor>
    void Fields(Visitor& field) {
        field("code", code);
        field("name", name);
    }
};

StringTable LoadTable(const std::string& code) {
    // One table for the whole folder, so `emplace` also catches a key that two different files
    // define.
    StringTable table;
    for (const std::string& file : Resources::List("strings/" + code)) {
        if (!file.ends_with(".json")) continue;
        const JsonValue tree = LoadDataTree(file);
        const JsonReader reader(tree, file);
        reader.Expect(JsonValue::Kind::Object);
        for (const JsonValue& entry : tree.items) {
            reader.At(entry).Expect(JsonValue::Kind::String);
            if (!table.emplace(entry.name, entry.text).second)
                throw DataError(file, entry.name, "is defined twice");
        }
    }
    return table;
}

struct Catalogue {
    std::vector<Locale> locales;
    // Points into `locales`, as does whatever `Find` returns. Both stay valid because the list no
    // longer changes once the constructor has filled it.
    const Locale* selected = nullptr;
    std::map<std::string, StringTable, std::less<>> tables;
    std::set<std::string> missingKeys;
    Event<const Locale&> selectedChanged;

    Catalogue() {
        for (const Locale& locale : LoadData<std::vector<LocaleRecord>>(LOCALES_FILE)) {
            // `Find` sees only the locales accepted so far, so it is the second of two equal codes
            // that fails.
            if (locale.code.empty() || Find(locale.code))
                throw DataError(LOCALES_FILE, "code", "\"" + locale.code + "\" is empty or listed twice");
            locales.push_back(locale);
        }
        const Locale* fallback = Find(Localization::FALLBACK_CODE);
        if (!fallback) throw DataError(LOCALES_FILE, "", "English is not listed");

        const std::string system = Services::Get<Device>().SystemLocale();
        // Cuts the system's name at its first separator: "de_DE.UTF-8" becomes "de". A name
        // without one is used whole.
        selected = Find(system.substr(0, system.find_first_of("-_.@")));
        if (!selected) selected = fallback;
    }

    const Locale* Find(std::string_view code) const {
        const auto found = std::ranges::find(locales, code, &Locale::code);
        return found == locales.end() ? nullptr : &*found;
    }

    // A load that throws stores nothing, so the next request reads the files again. Adding a table
    // moves none of the others, which keeps references and `Entry` pointers valid.
    const StringTable& TableOf(std::string_view code) {
        if (const auto loaded = tables.find(code); loaded != tables.end()) return loaded->second;
        return tables.emplace(code, LoadTable(std::string(code))).first->second;
    }

    const std::string* Entry(std::string_view code, std::string_view key) {
        const StringTable& table = TableOf(code);
        if (const auto entry = table.find(key); entry != table.end()) return &entry->second;
        missingKeys.insert(fmt::format("{}/{}", code, key));
        return nullptr;
    }
};

Catalogue& State() {
    return Launch::State<Catalogue>();
}

} // namespace

const std::vector<Locale>& Localization::AvailableLocales() {
    return State().locales;
}

const Locale* Localization::FindLocale(std::string_view code) {
    return State().Find(code);
}

const Locale& Localization::SelectedLocale() {
    return *State().selected;
}

void Localization::SetSelectedLocale(const Locale& locale) {
    // Goes by the code, so a copy of a listed locale will do; an unknown code changes nothing. The
    // pointer kept is the one into the catalogue, not the caller's.
    const Locale* available = FindLocale(locale.code);
    // The new locale is in place before the event is raised, so a listener that calls `GetString`
    // already gets the new language.
    if (available && std::exchange(State().selected, available) != available)
        State().selectedChanged.Raise(*available);
}

Event<const Locale&>& Localization::SelectedLocaleChanged() {
    return State().selectedChanged;
}

std::string Localization::GetString(std::string_view key, const Locale* locale) {
    const std::string* entry = State().Entry((locale ? *locale : SelectedLocale()).code, key);
    if (!entry) entry = State().Entry(FALLBACK_CODE, key);
    return entry ? *entry : fmt::format("No translation found for '{}' in {}", key, TABLE);
}

std::string Localization::Format(std::string_view entry, const TextArguments& arguments) {
    std::string text;
    // Each turn handles the text up to the next '}' and pairs it with the nearest '{' before it.
    // With count = 3, "Got {count} of {total}" gives "Got 3", then " of {total}" unchanged. Values
    // go straight to `text` and are not searched again, so braces inside a value stay as they are.
    for (size_t close = entry.find('}'); close != entry.npos; close = entry.find('}')) {
        const size_t open = entry.rfind('{', close);
        // The `npos` test must come first: `open + 1` would wrap to 0, and the words before a
        // stray '}' would be looked up as a name.
        const auto argument =
            open == entry.npos ? arguments.end() : arguments.find(entry.substr(open + 1, close - open - 1));
        if (argument == arguments.end()) {
            text += entry.substr(0, close + 1);
        } else {
            text += entry.substr(0, open);
            text += std::visit([](const auto& value) { return fmt::format("{}", value); }, argument->second);
        }
        entry.remove_prefix(close + 1);
    }
    return text.append(entry);
}

std::vector<std::string> Localization::Keys(const Locale& locale) {
    std::vector<std::string> keys;
    for (const auto& [key, entry] : State().TableOf(locale.code)) keys.push_back(key);
    return keys;
}

std::vector<std::string> Localization::MissingKeys() {
    return {State().missingKeys.begin(), State().missingKeys.end()};
}

} // namespace Platform
