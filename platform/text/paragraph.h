#pragma once

#include <string_view>
#include <vector>

namespace Platform {

struct Sprite;

struct TextCharacter {
    char32_t code = 0;
    int sourceIndex = 0;            ///< How many characters of the text come before it.
    const Sprite* sprite = nullptr; ///< For a sprite tag, which counts as one character.
};

/// The characters between two line feeds, in reading order.
struct Paragraph {
    std::vector<TextCharacter> characters;

    /// That of its first letter, or of any right-to-left letter if the text prefers that direction. Without
    /// such a letter it always reads from the left, which keeps "3 / 5" and "+20" as they were written.
    bool isRightToLeft = false;

    /// Always at least one. With `richText`, `<sprite name=NAME>` stands for one of the text sprites; any
    /// other tag is ordinary text.
    static std::vector<Paragraph> Split(std::string_view text, bool richText, bool prefersRightToLeft);

    /// The indices before which a line may end, ascending; the last is the paragraph's length.
    std::vector<size_t> BreakOpportunities() const;
};

bool IsRightToLeftLetter(char32_t code);

} // namespace Platform
