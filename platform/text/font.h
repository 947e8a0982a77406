#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class FontFace;
struct Sprite;

/// A named chain of faces from data/typefaces.json: each character is drawn with the first face that has
/// it. Fonts last as long as the launch and are passed around as `const Font*`.
struct Font {
    std::string name;
    std::vector<FontFace*> faces; ///< Never empty.

    /// For a text that names no font.
    static const Font* Default();

    /// Throws a `DataError` when there is none of that name.
    static const Font* Load(std::string_view name);

    /// Null when no face of the chain has the character.
    FontFace* FaceFor(char32_t character) const;
};

/// What `<sprite name=NAME>` draws, as listed in the same file; null for a name that is not there.
const Sprite* FindTextSprite(std::string_view name);

} // namespace Platform
