// Every page in every language: the gallery's states are reached in each shipped locale, and every text
// that shows must come from the string tables, have a glyph for each character and fit its box.

#include "gameplay/flow/game_controller.h"
#include "platform/core/culture.h"
#include "platform/text/localization.h"
#include "platform/text/text.h"
#include "platform/ui/canvas_system.h"
#include "tools/gallery/gallery.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>

namespace Testing {
namespace {

using Platform::CanvasSystem;
using Platform::Localization;
using Platform::Text;

/// The phone's shape: the pages are laid out for it, and other shapes only add room.
constexpr Vector2Int SCREEN{1080, 1920};

nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream stream(file);
    return nlohmann::json::parse(stream);
}

std::vector<std::string> ShippedLocales() {
    std::vector<std::string> codes;
    for (const auto& locale : ReadJson("data/locales.json")) codes.push_back(locale.at("code"));
    return codes;
}

/// Every entry of a locale's string files, by key.
std::map<std::string, std::string> Entries(const std::string& code) {
    std::map<std::string, std::string> entries;
    for (const auto& file : std::filesystem::directory_iterator("data/strings/" + code)) {
        const nlohmann::json table = ReadJson(file.path());
        for (const auto& [key, value] : table.items()) entries[key] = value;
    }
    return entries;
}

std::set<std::string> Placeholders(const std::string& entry) {
    static const std::regex PLACEHOLDER(R"(\{[A-Za-z0-9_]+\})");
    std::set<std::string> names;
    for (auto it = std::sregex_iterator(entry.begin(), entry.end(), PLACEHOLDER);
         it != std::sregex_iterator(); ++it)
        names.insert(it->str());
    return names;
}

/// Whether a text on screen is made of the locale's table entries, numbers, signs and names alone, so
/// that one written into the code in English shows up in every other language. An entry's placeholders
/// stand for numbers, signs and words of other scripts, never for Latin letters, and an entry that is
/// nothing but placeholders explains nothing.
class TableWords {
public:
    TableWords(const std::map<std::string, std::string>& entries, std::set<std::string> names)
        : names(std::move(names)) {
        static const std::regex PLACEHOLDER(R"(\{[A-Za-z0-9_]+\})");
        static const std::regex SPECIAL(R"([.^$|()\[\]{}*+?\\])");
        // A placeholder holds a number, a word of another script or a whole entry, such as a colour's name.
        std::string hole = "([^A-Za-z]+?";
        for (const auto& [key, entry] : entries) {
            if (entry.empty() || std::regex_search(entry, PLACEHOLDER)) continue;
            // Titles and labels may show an entry in capitals.
            literals.push_back(entry);
            literals.push_back(Culture::ToUpper(entry));
            hole += "|" + std::regex_replace(entry, SPECIAL, "\\$&");
        }
        hole += ")";
        for (const auto& [key, entry] : entries) {
            if (entry.empty() || !std::regex_search(entry, PLACEHOLDER)) continue;
            if (std::regex_replace(entry, PLACEHOLDER, "").find_first_not_of(" +-x:.,/%$!?()#\n") ==
                std::string::npos)
                continue;
            std::string pattern;
            size_t from = 0;
            for (auto it = std::sregex_iterator(entry.begin(), entry.end(), PLACEHOLDER);
                 it != std::sregex_iterator(); ++it) {
                pattern +=
                    std::regex_replace(entry.substr(from, size_t(it->position()) - from), SPECIAL, "\\$&");
                pattern += hole;
                from = size_t(it->position() + it->length());
            }
            pattern += std::regex_replace(entry.substr(from), SPECIAL, "\\$&");
            patterns.emplace_back(pattern);
            // The shortest match may end inside a placeholder's word; one that runs to the end may not.
            patterns.emplace_back(pattern + "$");
        }
    }

    bool Explains(const std::string& text) const {
        // The positions up to which the text is explained, from the start.
        std::vector<bool> reached(text.size() + 1, false);
        reached[0] = true;
        for (size_t at = 0; at < text.size(); ++at) {
            if (!reached[at]) continue;
            const char c = text[at];
            if (IsSign(c)) reached[at + 1] = true;
            // Amounts are shortened to thousands and millions: 1.5K, 20K, 3M.
            if ((c == 'K' || c == 'M') && at > 0 && std::isdigit(static_cast<unsigned char>(text[at - 1])))
                reached[at + 1] = true;
            const std::string_view rest = std::string_view(text).substr(at);
            // The spaces that group digits in some languages.
            for (const std::string_view space : {"\u00A0", "\u202F"})
                if (rest.starts_with(space)) reached[at + space.size()] = true;
            for (const std::string& literal : literals)
                if (rest.starts_with(literal)) reached[at + literal.size()] = true;
            for (const std::string& name : names)
                if (rest.starts_with(name)) reached[at + name.size()] = true;
            for (const std::regex& pattern : patterns) {
                std::smatch match;
                const std::string tail(rest);
                if (std::regex_search(tail, match, pattern, std::regex_constants::match_continuous))
                    reached[at + size_t(match.length())] = true;
            }
        }
        return reached.back();
    }

private:
    /// Digits, spaces and the signs that numbers, prices and amounts are written with.
    static bool IsSign(char c) {
        return (c >= '0' && c <= '9') ||
               std::string_view(" +-x:.,/%$!?()#\n").find(c) != std::string_view::npos;
    }

    std::vector<std::string> literals;
    std::vector<std::regex> patterns;
    std::set<std::string> names;
};

/// What the game shows as it is: the simulated players' names and the currency codes of prices.
std::set<std::string> ShownAsTheyAre() {
    std::set<std::string> names{"USD", "EUR", "GBP"};
    for (const char* list :
         {"data/ranking/all_time.json", "data/ranking/weekly_pool.json", "data/ranking/current_week.json"})
        for (const auto& player : ReadJson(list)) names.insert(player.value("userName", ""));
    names.erase("");
    return names;
}

std::string PathOf(const GameObject& object) {
    std::string path = object.name;
    for (const Transform* parent = object.GetTransform().Parent(); parent; parent = parent->Parent())
        path = parent->Object().name + "/" + path;
    return path;
}

class EveryLanguage : public testing::TestWithParam<std::string> {};

TEST_P(EveryLanguage, TranslatesEveryEnglishKeyWithItsPlaceholders) {
    const auto english = Entries("en");
    const auto translated = Entries(GetParam());
    for (const auto& [key, entry] : english) {
        const auto found = translated.find(key);
        if (found == translated.end()) {
            ADD_FAILURE() << "no " << key;
            continue;
        }
        EXPECT_FALSE(found->second.empty()) << key;
        EXPECT_EQ(Placeholders(found->second), Placeholders(entry)) << key << ": " << found->second;
    }
    for (const auto& [key, entry] : translated) EXPECT_TRUE(english.contains(key)) << "only here: " << key;
}

TEST_P(EveryLanguage, EveryPageShowsItsTextsWholeAndInItsBoxes) {
    // Made once the first launch runs, as the capitals follow the culture of the running game.
    std::optional<TableWords> words;
    for (GalleryState& state : GalleryStates()) {
        SCOPED_TRACE(state.name);
        state.setup.screen = SCREEN;
        state.setup.locale = GetParam();
        Player player(state.setup);
        state.reach(player);
        player.Frame();
        if (!words) words.emplace(Entries(GetParam()), ShownAsTheyAre());

        int shown = 0;
        for (const Text* text : FindComponents<Text>()) {
            if (text->GetText().empty() || !CanvasSystem::IsShown(*text)) continue;
            // The stand-ins for outside networks' ads and the phone store's sheet show those services' own
            // words, which the game does not translate.
            const std::string path = PathOf(text->Object());
            const bool outside = path.starts_with("[AD NETWORK CANVAS]") ||
                                 path.starts_with("[ADS DUMMY CANVAS]") || path.starts_with("Test purchase");
            ++shown;
            const std::string where = path + " \"" + text->GetText() + "\"";
            EXPECT_FALSE(text->HasMissingGlyph()) << where;
            EXPECT_TRUE(text->Fits()) << where;
            EXPECT_EQ(text->GetText().find("No translation found"), std::string::npos) << where;
            EXPECT_TRUE(outside || words->Explains(text->GetText()) ||
                        text->GetText() == Corvane::GameController::UserProfileData().UserName)
                << where << " is not from the string tables";
        }
        EXPECT_GT(shown, 0) << "every state shows some text";
        EXPECT_THAT(Localization::MissingKeys(), testing::IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryLanguage, testing::ValuesIn(ShippedLocales()),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace Testing
