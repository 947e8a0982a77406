#pragma once

#include "platform/text/localization.h"
#include "platform/text/text.h"

namespace Platform {

/// Keeps the `Text` on its object showing one entry of the string table, in the selected locale. With no key
/// it leaves the text alone.
class LocalizedText final : public Component {
public:
    /// A change shows at the next refresh.
    TextArguments arguments;

    explicit LocalizedText(std::string key = {}, TextArguments arguments = {})
        : arguments(std::move(arguments)), key(std::move(key)) {}

    void WhenEnabled() override;
    void WhenDisabled() override;

    const std::string& Key() const { return key; }
    void SetKey(std::string newKey);
    void Refresh();

private:
    std::string key;
};

} // namespace Platform
