#pragma once

#include "framework/language/font_database.h"
#include "framework/language/font_localization_settings.h"
#include "framework/utilities/scene_singleton.h"
#include "platform/text/localization.h"
#include "platform/text/text.h"

#include <map>
#include <optional>

namespace Pellio::Language {

/// Gives every text the font, size, spacing and direction of the selected language, at start-up, on a change
/// of locale and after each scene load. It outlives scenes; a second one destroys itself.
///
/// Sizes and spacings are always worked out from what a text had when it was first seen, so changing
/// language back and forth never compounds the factors.
class PersistentFontManager final : public PersistentSceneSingleton<PersistentFontManager> {
public:
    std::optional<FontDatabase> fontDatabase;
    bool useFallbackIfFontNotFound = true;
    bool logFontChanges = true;

    static FontLocalizationMode GetLocalizationMode(const Text* text);

    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    const std::string& CurrentLanguage() const { return currentLanguage; }

    void InitializeFont();

    /// Changes the fonts alone; `SetLocale` changes the strings too.
    void SetLanguage(const std::string& languageCode);
    void SetLocale(std::string_view localeCode);
    void SetFontDatabase(const FontDatabase* newFontDatabase);

    /// Scans the scene for active texts, which are the ones that `ApplyFontForCurrentLanguage` reaches.
    void RefreshTextComponentsList();
    void ApplyFontForCurrentLanguage();
    void ManualRefresh();

    void ApplyFontToText(Text* text);

    /// For a page or popup as it shows: a scan does not find the texts that are inactive at the time.
    void RegisterAndApplyFontToUI(const GameObject* uiObject);

    void ResetAllToOriginalValues();

private:
    struct OriginalTextValues {
        Ref<Text> owner; ///< Tells the text from a later one at the same address.
        float fontSize = 0;
        float lineSpacing = 0;
        float characterSpacing = 0;
        const Font* fontAsset = nullptr;
    };

    void OnLocaleChanged(const Locale& locale);
    void OnSceneLoaded(const std::string& sceneName);
    Routine RefreshAtEndOfFrame();
    void HandleFontLoadFailure();
    void ApplyToScannedTexts();

    /// Stores the text's present values if it has not been seen before.
    const OriginalTextValues& OriginalValuesOf(Text& text);

    /// The language's settings, or neutral ones around the default font; empty when there is no font.
    std::optional<FontInfo> currentFontInfo;
    std::string currentLanguage{Localization::FALLBACK_CODE};
    std::vector<Ref<Text>> textComponents;
    std::map<const Text*, OriginalTextValues> originalValues;
    bool isInitialized = false;
};

} // namespace Pellio::Language
