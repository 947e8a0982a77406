/*
 * Refills the `Text` when enabled, when the selected locale changes and when the key is replaced.
 */
#include "platform/text/localized_text.h"

namespace Platform {

void LocalizedText::WhenEnabled() {
    Localization::SelectedLocaleChanged().Add(this, [this](const Locale&) { Refresh(); });
    // Catches up with a locale that was selected while nobody was listening.
    Refresh();
}

void LocalizedText::WhenDisabled() {
    Localization::SelectedLocaleChanged().Remove(this);
}

void LocalizedText::SetKey(std::string newKey) {
    key = std::move(newKey);
    Refresh();
}

void LocalizedText::Refresh() {
    Text* text = GetComponent<Text>();
    if (text && !key.empty()) text->SetText(Localization::Format(Localization::GetString(key), arguments));
}

} // namespace Platform
