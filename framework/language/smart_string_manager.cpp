/*
 * Sets the named arguments of localised texts and refreshes them so that the new values show.
 * Updates through the manager end in the overload that replaces all arguments, which stores them,
 * remembers the text under its object's identifier, adjusts the direction where needed and then
 * refreshes. The free functions take that route when a manager exists and otherwise write to the
 * text directly.
 */
#include "framework/language/smart_string_manager.h"

#include "framework/language/language_utils.h"
#include "framework/language/persistent_font_manager.h"

namespace Pellio::Language {
namespace {

TextArguments ArgumentsWith(const LocalizedText* stringEvent, const std::string& name, TextArgument value) {
    TextArguments arguments = SmartStringManager::GetExistingArguments(stringEvent);
    // Overwrites the name if it is present and adds it if not: {a: 1, b: 2} with b set to 5 gives
    // {a: 1, b: 5}. The text itself is unchanged until the caller passes the result on.
    arguments.insert_or_assign(name, std::move(value));
    return arguments;
}

} // namespace

TextArguments SmartStringManager::GetExistingArguments(const LocalizedText* stringEvent) {
    return stringEvent ? stringEvent->arguments : TextArguments();
}

bool SmartStringManager::IsRightToLeftLanguage() {
    const PersistentFontManager* fonts = PersistentFontManager::Instance();
    // The font manager's language comes first because `SetLanguage` can make it differ from the
    // selected locale, and the direction should agree with the fonts in use.
    return LanguageUtils::IsRightToLeft(fonts ? fonts->CurrentLanguage()
                                              : Localization::SelectedLocale().code);
}

FontLocalizationMode SmartStringManager::GetLocalizationMode(const Text* text) {
    return PersistentFontManager::GetLocalizationMode(text);
}

void SmartStringManager::InitializeSmartString(LocalizedText* stringEvent, TextArguments defaultValues) {
    if (!stringEvent) return;
    stringEvent->arguments = std::move(defaultValues);
    // An existing entry is left alone, so repeated updates do not add duplicates. The key belongs
    // to the object: of two localised texts on one object, the first stays reachable by
    // identifier, though both receive their arguments.
    cachedStringEvents.try_emplace(stringEvent->Object().InstanceId(), stringEvent);
}

void SmartStringManager::UpdateSmartString(LocalizedText* stringEvent, TextArguments values) {
    if (!stringEvent) return;
    InitializeSmartString(stringEvent, std::move(values));

    Text* text = stringEvent->GetComponent<Text>();
    // Only texts that opt out of font handling get their direction here, and they get it before
    // the refresh. For the other modes it is left to the font manager.
    if (text && GetLocalizationMode(text) == FontLocalizationMode::FullyIgnore)
        text->isRightToLeft = IsRightToLeftLanguage();
    stringEvent->Refresh();
}

void SmartStringManager::UpdateSmartString(LocalizedText* stringEvent, const std::string& placeholderName,
                                           TextArgument value) {
    UpdateSmartString(stringEvent, ArgumentsWith(stringEvent, placeholderName, std::move(value)));
}

bool SmartStringManager::UpdateSmartString(int gameObjectInstanceID, TextArguments values) {
    const auto cached = cachedStringEvents.find(gameObjectInstanceID);
    if (cached == cachedStringEvents.end()) return false;
    UpdateSmartString(cached->second.Get(), std::move(values));
    // True means that the identifier is known, not that the text still exists. If it has been
    // destroyed, the call above receives null and does nothing.
    return true;
}

void SmartStringManager::UpdateMultipleSmartStrings(std::span<const Ref<LocalizedText>> stringEvents,
                                                    const TextArguments& values) {
    // Every text gets its own copy of the values, so a later change to one does not reach the
    // others.
    for (LocalizedText* stringEvent : stringEvents) UpdateSmartString(stringEvent, values);
}

void SmartStringManager::RefreshAllSmartStrings() {
    // Entries of destroyed texts stay in the map, hence the test before each refresh.
    for (const auto& [identifier, stringEvent] : cachedStringEvents)
        if (stringEvent) stringEvent->Refresh();
}

void SmartStringExtensions::InitializeWithDefault(LocalizedText* stringEvent,
                                                  const std::string& placeholderName,
                                                  TextArgument defaultValue) {
    InitializeWithDefaults(stringEvent, {{placeholderName, std::move(defaultValue)}});
}

void SmartStringExtensions::InitializeWithDefaults(LocalizedText* stringEvent, TextArguments defaultValues) {
    if (SmartStringManager* manager = SmartStringManager::Instance())
        manager->InitializeSmartString(stringEvent, std::move(defaultValues));
    else if (stringEvent)
        stringEvent->arguments = std::move(defaultValues);
}

void SmartStringExtensions::UpdateValue(LocalizedText* stringEvent, const std::string& placeholderName,
                                        TextArgument value) {
    // Merging reads the arguments from the text itself, so the other values are kept whether or
    // not a manager exists.
    UpdateValues(stringEvent, ArgumentsWith(stringEvent, placeholderName, std::move(value)));
}

void SmartStringExtensions::UpdateValues(LocalizedText* stringEvent, TextArguments values) {
    if (SmartStringManager* manager = SmartStringManager::Instance()) {
        manager->UpdateSmartString(stringEvent, std::move(values));
    } else if (stringEvent) {
        stringEvent->arguments = std::move(values);
        stringEvent->Refresh();
    }
}

} // namespace Pellio::Language
