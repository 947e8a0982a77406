#pragma once

#include "platform/core/math.h"

namespace Platform {

struct Font;

/// All that decides where a text's lines break and how large it is set.
struct TextFormat {
    const Font* font = nullptr; ///< Null for the default one.
    float fontSize = 48;        ///< The height of an em, in UI units.
    float minFontSize = 18;
    float lineSpacing = 1;      ///< A factor on the distance between baselines.
    float characterSpacing = 0; ///< In ems.

    /// Keeps the text within its rectangle, whatever that takes.
    bool shrinkToFit = true;
    bool wrap = true;

    /// Whether `<sprite name=0>` draws a sprite. Switch it off for what a player has typed.
    bool richText = true;

    /// Only settles which way a line that mixes directions reads. Letters are joined and ordered anyway.
    bool isRightToLeft = false;

    bool operator==(const TextFormat&) const = default;
};

enum class TextAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

/// All that decides how the set lines are drawn. Lengths are in ems, so they shrink with the text.
struct TextStyle {
    TextAlignment alignment = TextAlignment::Center;
    VerticalAlignment verticalAlignment = VerticalAlignment::Middle;

    /// Up to about 0.17.
    float outlineWidth = 0;
    Color outlineColor = Color::Black();

    /// The shadow has the outline's shape. There is none while its colour is clear.
    Vector2 shadowOffset{0, -0.07f};
    Color shadowColor = Color::Clear();

    bool operator==(const TextStyle&) const = default;
};

} // namespace Platform
