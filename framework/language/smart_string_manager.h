#pragma once

#include "framework/language/font_localization_settings.h"
#include "framework/utilities/scene_singleton.h"
#include "platform/text/localized_text.h"

#include <map>
#include <span>

namespace Pellio::Language {

/// Feeds named values to localised texts and remembers each text, so that it can be reached again by its
/// object's identifier. It outlives scenes; a second one destroys itself. Null texts are ignored.
class SmartStringManager final : public PersistentSceneSingleton<SmartStringManager> {
public:
    /// A copy: changing it does not touch the text.
    static TextArguments GetExistingArguments(const LocalizedText* stringEvent);
    static bool IsRightToLeftLanguage();
    static FontLocalizationMode GetLocalizationMode(const Text* text);

    /// Sets the arguments without refreshing the text.
    void InitializeSmartString(LocalizedText* stringEvent, TextArguments defaultValues);

    /// Replaces all the arguments.
    void UpdateSmartString(LocalizedText* stringEvent, TextArguments values);

    /// Sets one argument and keeps the others.
    void UpdateSmartString(LocalizedText* stringEvent, const std::string& placeholderName,
                           TextArgument value);

    /// False for an object whose text has never passed through the manager.
    bool UpdateSmartString(int gameObjectInstanceID, TextArguments values);

    void UpdateMultipleSmartStrings(std::span<const Ref<LocalizedText>> stringEvents,
                                    const TextArguments& values);
    void RefreshAllSmartStrings();

private:
    std::map<int, Ref<LocalizedText>> cachedStringEvents;
};

/// The same operations for callers that do not care whether a manager is live.
namespace SmartStringExtensions {

void InitializeWithDefault(LocalizedText* stringEvent, const std::string& placeholderName,
                           TextArgument defaultValue);
void InitializeWithDefaults(LocalizedText* stringEvent, TextArguments defaultValues);
void UpdateValue(LocalizedText* stringEvent, const std::string& placeholderName, TextArgument value);
void UpdateValues(LocalizedText* stringEvent, TextArguments values);

} // namespace SmartStringExtensions
} // namespace Pellio::Language
