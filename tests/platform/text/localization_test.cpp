/*
 * Checks how a locale is chosen, how string tables are merged and looked up, how placeholders are
 * filled and how a label keeps up with the locale. The tests put small JSON tables into a Stage,
 * pick a locale with Select and compare what the static Localization calls return.
 */
#include "platform/text/localization.h"

#include "platform/core/errors.h"
#include "platform/text/localized_text.h"
#include "tests/support/string_tables.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

void Select(std::string_view code) {
    // The code must belong to a known locale, as the result of the search is dereferenced at once.
    Localization::SetSelectedLocale(*Localization::FindLocale(code));
}

TEST(Localization, StartsInTheSystemsLanguageOrElseInEnglish) {
    Stage stage;
    for (const auto& [system, expected] :
         {std::pair{"de-AT", "de"}, {"ja", "ja"}, {"fr-FR", "en"}, {"", "en"}}) {
        stage.device->locale = system;
        // The system's language is looked at on launch, so a change to the device shows only after
        // a relaunch.
        stage.RelaunchAfter();
        EXPECT_EQ(Localization::SelectedLocale().code, expected);
    }
}

TEST(Localization, MergesTheFilesFallsBackToEnglishAndNotesWhatWasMissing) {
    Stage stage;
    UseStringTables(stage, {{"en/a.json", R"({"Play": "Play", "Shop": "Shop"})"},
                            {"de/a.json", R"({"Play": "Spielen"})"},
                            {"de/b.json", R"({"Quit": "Beenden"})"}});
    Select("de");
    EXPECT_EQ(Localization::GetString("Play"), "Spielen");
    EXPECT_EQ(Localization::GetString("Quit"), "Beenden");
    EXPECT_EQ(Localization::GetString("Shop"), "Shop");
    EXPECT_TRUE(Localization::GetString("Nope").starts_with("No translation found for"));
    // Shop was missing in German alone, while Nope was missing in both languages and is noted
    // twice. The list is sorted by locale and key, not by the order of the lookups.
    EXPECT_EQ(Localization::MissingKeys(), (std::vector<std::string>{"de/Nope", "de/Shop", "en/Nope"}));
}

TEST(Localization, AKeyDefinedTwiceOrAnEntryThatIsNoTextIsADataError) {
    for (const char* second : {R"({"Play": "Go"})", R"({"Quit": 3})"}) {
        Stage stage;
        UseStringTables(stage, {{"en/a.json", R"({"Play": "Play"})"}, {"en/b.json", second}});
        // In the second case Play itself is sound and Quit is the bad entry, yet the lookup of
        // Play still fails: one bad entry spoils the whole table.
        EXPECT_THROW(Localization::GetString("Play"), DataError) << second;
    }
}

TEST(Localization, FillsInOnlyThePlaceholdersThatHaveArguments) {
    const TextArguments arguments{{"count", 3}, {"name", "{count}"}};
    // The text is filled in one pass: the "{count}" that comes in as the value of name is not
    // replaced again. Placeholders without an argument stay as written.
    EXPECT_EQ(Localization::Format("{name}: {count}/{count} {0} {time}", arguments),
              "{count}: 3/3 {0} {time}");
    // Doubled braces are no escape; the inner pair is replaced and the outer one stays.
    EXPECT_EQ(Localization::Format("} {{count}} {", arguments), "} {3} {");
}

TEST(Localization, ALocalizedTextFollowsTheLocaleAndCatchesUpWhenShown) {
    Stage stage;
    UseStringTables(stage, {{"en/a.json", R"({"Lives": "{count} lives"})"},
                            {"de/a.json", R"({"Lives": "{count} Leben"})"}});
    GameObject& label = RectTransform::Create("Label").Object();
    const Text& text = label.AddComponent<Text>();
    label.AddComponent<LocalizedText>("Lives", TextArguments{{"count", 5}});
    EXPECT_EQ(text.GetText(), "5 lives");
    Select("de");
    EXPECT_EQ(text.GetText(), "5 Leben");

    // An inactive label misses the change of locale, so it has to look the text up again when it
    // is activated.
    label.SetActive(false);
    Select("en");
    label.SetActive(true);
    EXPECT_EQ(text.GetText(), "5 lives");
}

} // namespace
} // namespace Testing
