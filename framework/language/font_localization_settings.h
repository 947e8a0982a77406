#pragma once

#include "framework/common.h"
#include "platform/scene/game_object.h"

namespace Pellio::Language {

enum class FontLocalizationMode {
    Default,      ///< Takes the language's font, size and spacing.
    PreserveFont, ///< Takes the size and spacing only.
    FullyIgnore,  ///< Takes nothing but the reading direction.
};

/// Limits what a change of language does to the text on its object, and to those on its direct children.
class FontLocalizationSettings final : public Component {
public:
    FontLocalizationMode localizationMode = FontLocalizationMode::Default;
};

} // namespace Pellio::Language
