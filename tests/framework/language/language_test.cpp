/*
 * Checks how texts follow the selected language: their wording, casing, font, size and reading
 * direction. Small string tables replace the shipped ones, and a font manager made from a prefab
 * applies its database to the texts it finds when the locale is set. Smart strings are handled
 * separately, by filling placeholders in a LocalizedText entry with or without a manager in the
 * scene.
 */
#include "framework/language/language_utils.h"
#include "framework/language/persistent_font_manager.h"
#include "framework/language/smart_string_manager.h"
#include "platform/scene/scene_manager.h"
#include "tests/support/string_tables.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using namespace Pellio;

class Languages : public ::testing::Test {
protected:
    Languages() {
        UseStringTables(stage, {{"en/a.json", R"({"Offer": "{count} for {time}", "Play": "play NOW"})"},
                                {"de/a.json", R"({"Play": ""})"}});
    }

    static Text& AddText(Transform* parent = nullptr) {
        Text& text = RectTransform::Create("Label", parent).Object().AddComponent<Text>();
        text.fontSize = 40;
        return text;
    }

    static void SetMode(const Component& on, FontLocalizationMode mode) {
        on.Object().AddComponent<FontLocalizationSettings>().localizationMode = mode;
    }

    static PersistentFontManager& AddFontManager() {
        const Prefab prefab("Fonts", [](GameObject& root) {
            // The Arabic entry turns a size of 40 into 40 * 1.5 + 2 = 62. Its upper-case code
            // still matches the "ar" that tests select.
            root.AddComponent<PersistentFontManager>().fontDatabase = FontDatabase{
                {{"en", Font::Load("latin")}, {"AR", Font::Load("arabic"), 1.5f, 2, 1.25f, 0.1f}},
                Font::Load("cyrillic")};
        });
        return *prefab.Instantiate().GetComponent<PersistentFontManager>();
    }

    Stage stage;
};

TEST_F(Languages, AnEmptyEntryFallsBackToEnglishAndCasingReachesEveryWord) {
    Localization::SetSelectedLocale(*Localization::FindLocale("de"));
    // The German entry exists but is empty, so the English text is used.
    EXPECT_EQ(LanguageUtils::GetLocaleString("Play"), "play NOW");
    EXPECT_EQ(LanguageUtils::GetFirstCapitalizedLocaleString("Play"), "Play Now");
    // Outer spaces go, inner runs shrink to one, and accented and Cyrillic letters change case
    // too. A text of nothing but spaces comes back unchanged.
    EXPECT_EQ(LanguageUtils::ToCamelCase("  éL   НОВЫЙ день "), "Él Новый День");
    EXPECT_EQ(LanguageUtils::ToCamelCase("   "), "   ");
}

TEST_F(Languages, EveryShippedLocaleHasAFont) {
    const FontDatabase database = FontDatabase::Load();
    for (const Locale& locale : Localization::AvailableLocales()) {
        // Any locale offered to players needs its own entry with a font; the default font does not
        // count here.
        const FontInfo* info = database.GetFontInfoForLanguage(locale.code);
        EXPECT_TRUE(info && info->fontAsset) << locale.code;
    }
}

TEST_F(Languages, EachModeTakesItsShareOfALanguageAndFactorsNeverCompound) {
    RectTransform& parent = RectTransform::Create("Parent");
    // The setting reaches direct children only: the grandchild below gets the new font, and a
    // child's own setting overrides it.
    SetMode(parent, FontLocalizationMode::PreserveFont);
    Text& preserved = AddText(&parent);
    Text& grandchild = AddText(&preserved.GetTransform());
    Text& ignored = AddText(&parent);
    SetMode(ignored, FontLocalizationMode::FullyIgnore);
    PersistentFontManager& fonts = AddFontManager();

    fonts.SetLocale("ar");
    // Sizes are worked out from the starting size, so a second pass must leave 62 and not 62 * 1.5
    // + 2 = 95.
    fonts.ManualRefresh();
    EXPECT_EQ(grandchild.font, Font::Load("arabic"));
    EXPECT_EQ(preserved.font, nullptr);
    EXPECT_EQ(preserved.fontSize, 62);
    EXPECT_EQ(preserved.lineSpacing, 1.25f);
    EXPECT_EQ(preserved.characterSpacing, 0.1f);
    EXPECT_EQ(ignored.fontSize, 40);
    // Even a fully ignored text takes the reading direction, though its size stays at 40.
    EXPECT_TRUE(ignored.isRightToLeft && grandchild.isRightToLeft);

    fonts.SetLocale("en");
    EXPECT_EQ(grandchild.fontSize, 40);
    EXPECT_FALSE(ignored.isRightToLeft);
}

TEST_F(Languages, TextsThatTheScanMissedAreReachedByRegisteringOrByASceneLoad) {
    Text& popup = AddText();
    popup.SetActive(false);
    PersistentFontManager& fonts = AddFontManager();
    // Only one manager survives; the second is gone by the end, and the locale change is logged
    // once.
    const Ref<PersistentFontManager> second = AddFontManager();
    fonts.SetLocale("ar");
    // The inactive popup was skipped by the scan and keeps its size until it is registered by
    // hand.
    EXPECT_EQ(popup.fontSize, 40);
    fonts.RegisterAndApplyFontToUI(&popup.Object());
    EXPECT_EQ(popup.fontSize, 62);

    Text& late = AddText();
    SceneManager::SceneLoaded().Raise("Game");
    // The new text is picked up within a frame of the scene event.
    stage.Frame();
    EXPECT_EQ(late.fontSize, 62);
    EXPECT_FALSE(second);
    EXPECT_EQ(stage.log.Count("Locale changed to: "), 1);
}

TEST_F(Languages, ALanguageWithNoFontGetsTheDefaultOneOrNothing) {
    Text& text = AddText();
    PersistentFontManager& fonts = AddFontManager();
    fonts.SetLocale("ar");
    fonts.SetLocale("de");
    EXPECT_EQ(text.font, Font::Load("cyrillic"));
    // Falling back to the default font also undoes the Arabic size factors.
    EXPECT_EQ(text.fontSize, 40);

    fonts.SetLocale("ar");
    fonts.useFallbackIfFontNotFound = false;
    fonts.SetLocale("ja");
    EXPECT_EQ(stage.log.TakeErrors("no default font is available"), 1);
    // Without a fallback the text keeps its last font, yet the language itself still moves on to
    // "ja", as the check below shows.
    EXPECT_EQ(text.font, Font::Load("arabic"));

    fonts.SetLocale("xx");
    EXPECT_EQ(fonts.CurrentLanguage(), "ja");
}

TEST_F(Languages, OneValueUpdatesWithoutLosingTheOthersWithOrWithoutAManager) {
    for (const bool hasManager : {false, true}) {
        if (hasManager) GameObject::Create("Strings").AddComponent<SmartStringManager>();
        Text& text = AddText();
        auto* entry = &text.Object().AddComponent<LocalizedText>("Offer");
        SmartStringExtensions::InitializeWithDefaults(entry, {{"count", 1}, {"time", "1h"}});
        // The defaults are stored but not shown until the first update, which then fills in "1h"
        // along with the new count.
        EXPECT_EQ(text.GetText(), "{count} for {time}");
        SmartStringExtensions::UpdateValue(entry, "count", 7);
        EXPECT_EQ(text.GetText(), "7 for 1h");
        // A null entry is tolerated.
        SmartStringExtensions::UpdateValue(nullptr, "count", 7);
    }
}

TEST_F(Languages, TheManagerFindsATextByItsObjectAndSetsTheDirectionOfAnIgnoredOne) {
    auto& manager = GameObject::Create("Strings").AddComponent<SmartStringManager>();
    Localization::SetSelectedLocale(*Localization::FindLocale("he"));
    Text& text = AddText();
    SetMode(text, FontLocalizationMode::FullyIgnore);
    auto* entry = &text.Object().AddComponent<LocalizedText>("Offer");
    const int identifier = text.Object().InstanceId();
    const TextArguments values{{"count", 2}, {"time", "5m"}};

    // Values are refused for an object whose entry has not been initialized with the manager.
    EXPECT_FALSE(manager.UpdateSmartString(identifier, values));
    manager.InitializeSmartString(entry, {});
    EXPECT_TRUE(manager.UpdateSmartString(identifier, values));
    EXPECT_EQ(text.GetText(), "2 for 5m");
    // Here the direction comes from the string manager, as there is no font manager in the scene.
    EXPECT_TRUE(text.isRightToLeft);

    Destroy(text.Object());
    // Lets the destruction go through, so the refresh meets an entry whose text no longer exists.
    stage.Frame();
    EXPECT_NO_THROW(manager.RefreshAllSmartStrings());
}

} // namespace
} // namespace Testing
