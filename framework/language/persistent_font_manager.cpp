/*
 * Fits texts to the current language by combining a font database entry with the values each text
 * had when first seen. A scan fills the list of texts, and applying a language picks the entry and
 * then walks that list. Creation scans and enabling applies, in that order, while locale changes
 * and scene loads lead back into the same path. Texts handed over directly, such as those of a
 * popup, are styled with the entry picked last and do not join the list.
 */
#include "framework/language/persistent_font_manager.h"

#include "framework/language/language_utils.h"
#include "platform/core/log.h"
#include "platform/scene/scene_manager.h"

namespace Pellio::Language {

FontLocalizationMode PersistentFontManager::GetLocalizationMode(const Text* text) {
    if (!text) return FontLocalizationMode::Default;
    const auto* settings = text->GetComponent<FontLocalizationSettings>();
    // The text's own settings win, and only the immediate parent is asked after that. Settings on
    // a grandparent have no effect.
    if (const Transform* parent = text->GetTransform().Parent(); parent && !settings)
        settings = parent->GetComponent<FontLocalizationSettings>();
    return settings ? settings->localizationMode : FontLocalizationMode::Default;
}

void PersistentFontManager::WhenCreated() {
    PersistentSceneSingleton::WhenCreated();
    if (Instance() == this) RefreshTextComponentsList();
}

void PersistentFontManager::WhenEnabled() {
    // A duplicate must not subscribe, or it would handle each event alongside the real instance.
    if (Instance() != this) return;
    SceneManager::SceneLoaded().Add(this, &PersistentFontManager::OnSceneLoaded);
    Localization::SelectedLocaleChanged().Add(this, &PersistentFontManager::OnLocaleChanged);
    InitializeFont();
}

void PersistentFontManager::WhenDisabled() {
    SceneManager::SceneLoaded().Remove(this);
    Localization::SelectedLocaleChanged().Remove(this);
}

void PersistentFontManager::InitializeFont() {
    if (isInitialized) return;
    const Locale& locale = Localization::SelectedLocale();
    currentLanguage = locale.code;
    if (logFontChanges) Log::Info("Initializing with current locale: {} ({})", locale.name, locale.code);
    ApplyFontForCurrentLanguage();
    // Set even if no font could be applied, so enabling again does not repeat the start-up work. A
    // database that arrives later is applied by `SetFontDatabase`.
    isInitialized = true;
}

void PersistentFontManager::SetLanguage(const std::string& languageCode) {
    if (languageCode == currentLanguage) return;
    currentLanguage = languageCode;
    if (logFontChanges)
        Log::Info("Language changed to: {}. Applying appropriate font settings.", languageCode);
    ApplyFontForCurrentLanguage();
}

void PersistentFontManager::SetLocale(std::string_view localeCode) {
    // Only the locale is selected here. The fonts follow through `OnLocaleChanged`, which passes
    // the new code to `SetLanguage`.
    if (const Locale* locale = Localization::FindLocale(localeCode))
        Localization::SetSelectedLocale(*locale);
    else
        Log::Warning("Locale with code {} not found.", localeCode);
}

void PersistentFontManager::SetFontDatabase(const FontDatabase* newFontDatabase) {
    if (!newFontDatabase) return;
    fontDatabase = *newFontDatabase;
    ApplyFontForCurrentLanguage();
}

void PersistentFontManager::RefreshTextComponentsList() {
    // Drops the records of destroyed texts, which would otherwise pile up from scene to scene.
    // Texts that are merely inactive keep theirs.
    std::erase_if(originalValues, [](const auto& entry) { return !entry.second.owner; });

    const std::vector<Text*> found = FindComponents<Text>();
    textComponents.assign(found.begin(), found.end());
    if (logFontChanges) Log::Info("Found {} text components in the scene.", found.size());
    // Records new texts while their values are still untouched. Those already known keep their
    // first record, even though their present values may be scaled.
    for (Text* text : found) OriginalValuesOf(*text);
}

void PersistentFontManager::ApplyFontForCurrentLanguage() {
    if (!fontDatabase) return Log::Error("Font Database is not assigned!");
    const FontInfo* info = fontDatabase->GetFontInfoForLanguage(currentLanguage);
    // An entry without a font counts as no entry, so its size and spacing factors are not used
    // either.
    if (!info || !info->fontAsset) return HandleFontLoadFailure();

    currentFontInfo = *info;
    ApplyToScannedTexts();
    if (logFontChanges) Log::Info("Successfully applied font settings for language: {}", currentLanguage);
}

void PersistentFontManager::ManualRefresh() {
    RefreshTextComponentsList();
    ApplyFontForCurrentLanguage();
}

void PersistentFontManager::ApplyFontToText(Text* text) {
    if (!text) return;
    const FontLocalizationMode mode = GetLocalizationMode(text);
    if (mode != FontLocalizationMode::FullyIgnore) {
        // Must come before the assignments below, since a text seen here for the first time has
        // its present values stored as the originals.
        const OriginalTextValues& original = OriginalValuesOf(*text);
        if (!currentFontInfo) return;

        const FontInfo& info = *currentFontInfo;
        if (mode == FontLocalizationMode::Default) text->font = info.fontAsset;
        // With an original size of 20, a multiplier of 1.5 and an offset of 2, the result is 32
        // however often this runs. Working from the current size would give 50 the second time.
        // `PreserveFont` skips only the font above, so sizes and spacings change in that mode too.
        text->fontSize = original.fontSize * info.fontSizeMultiplier + float(info.fontSizeOffset);
        text->lineSpacing = original.lineSpacing * info.lineSpacingMultiplier;
        text->characterSpacing = original.characterSpacing + info.characterSpacingAdjustment;
    }
    // The one setting that a `FullyIgnore` text still receives, because the direction depends on
    // the language and not on the font.
    text->isRightToLeft = LanguageUtils::IsRightToLeft(currentLanguage);
}

void PersistentFontManager::RegisterAndApplyFontToUI(const GameObject* uiObject) {
    if (!uiObject) return;
    const std::vector<Text*> texts = uiObject->GetComponentsInChildren<Text>(Inactive::Include);
    for (Text* text : texts) ApplyFontToText(text);
    if (logFontChanges && !texts.empty())
        Log::Info("Applied font settings to {0} text components in UI object: {1}", texts.size(),
                  uiObject->name);
}

void PersistentFontManager::ResetAllToOriginalValues() {
    // Covers the scanned texts only, and leaves their direction as it is. The records stay, so the
    // language can be applied again afterwards.
    for (Text* text : textComponents) {
        if (!text) continue;
        const OriginalTextValues& original = OriginalValuesOf(*text);
        text->fontSize = original.fontSize;
        text->lineSpacing = original.lineSpacing;
        text->characterSpacing = original.characterSpacing;
        text->font = original.fontAsset;
    }
}

void PersistentFontManager::OnLocaleChanged(const Locale& locale) {
    if (logFontChanges)
        Log::Info("Locale changed to: {} ({}). Updating font settings.", locale.name, locale.code);
    SetLanguage(locale.code);
}

void PersistentFontManager::OnSceneLoaded(const std::string& sceneName) {
    if (logFontChanges) Log::Info("Scene loaded: {}. Refreshing font assignments.", sceneName);
    StartRoutine(RefreshAtEndOfFrame());
}

Routine PersistentFontManager::RefreshAtEndOfFrame() {
    // Waiting puts the scan after the frame's other work, so that texts activated during that
    // frame are found as well.
    co_await WaitForEndOfFrame();
    ManualRefresh();
}

void PersistentFontManager::HandleFontLoadFailure() {
    // The database is dereferenced without a check, so call this only once it is known to be set,
    // as `ApplyFontForCurrentLanguage` does.
    if (!useFallbackIfFontNotFound || !fontDatabase->defaultFontAsset) {
        Log::Error("Failed to load font for language: {} and no default font is available.", currentLanguage);
        currentFontInfo.reset();
        return;
    }
    Log::Warning("Failed to load font for language: {}. Using default font.", currentLanguage);
    // The fields not named here keep their defaults, so factors from the previous language do not
    // carry over to the default font.
    currentFontInfo = FontInfo{.fontAsset = fontDatabase->defaultFontAsset};
    ApplyToScannedTexts();
}

void PersistentFontManager::ApplyToScannedTexts() {
    using enum FontLocalizationMode;
    std::map<FontLocalizationMode, int> counts;
    for (Text* text : textComponents) {
        if (!text) continue;
        ApplyFontToText(text);
        ++counts[GetLocalizationMode(text)];
    }
    if (logFontChanges)
        Log::Info("Text components: {} changed, {} kept their font, {} ignored.", counts[Default],
                  counts[PreserveFont], counts[FullyIgnore]);
}

const PersistentFontManager::OriginalTextValues& PersistentFontManager::OriginalValuesOf(Text& text) {
    // A missing entry is created here with a null owner, and the entry of a destroyed text has one
    // too, so a single test below covers both. The returned reference survives later insertions,
    // as map elements do not move, but not the erasing in `RefreshTextComponentsList`.
    OriginalTextValues& values = originalValues[&text];
    if (!values.owner) values = {text, text.fontSize, text.lineSpacing, text.characterSpacing, text.font};
    return values;
}

} // namespace Pellio::Language
