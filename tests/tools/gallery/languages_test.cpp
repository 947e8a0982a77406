// Every page in every language: the gallery's states are reached in each shipped locale, and every text
// that shows must come from the string tables, have a glyph for each character and fit its box.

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
    for (GalleryState& state : GalleryStates()) {
        SCOPED_TRACE(state.name);
        state.setup.screen = SCREEN;
        state.setup.locale = GetParam();
        Player player(state.setup);
        state.reach(player);
        player.Frame();

        int shown = 0;
        for (const Text* text : FindComponents<Text>()) {
            if (text->GetText().empty() || !CanvasSystem::IsShown(*text)) continue;
            ++shown;
            const std::string where = PathOf(text->Object()) + " \"" + text->GetText() + "\"";
            EXPECT_FALSE(text->HasMissingGlyph()) << where;
            EXPECT_TRUE(text->Fits()) << where;
            EXPECT_EQ(text->GetText().find("No translation found"), std::string::npos) << where;
        }
        EXPECT_GT(shown, 0) << "every state shows some text";
        EXPECT_THAT(Localization::MissingKeys(), testing::IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryLanguage, testing::ValuesIn(ShippedLocales()),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace Testing
