#pragma once

#include "framework/common.h"
#include "platform/core/json_reader.h"
#include "platform/text/font.h"

#include <string>
#include <vector>

namespace Pellio::Language {

/// One language's font, and how it changes the size and spacing that a text was authored with.
struct FontInfo {
    std::string languageCode;
    const Font* fontAsset = nullptr;
    float fontSizeMultiplier = 1;
    int fontSizeOffset = 0;
    float lineSpacingMultiplier = 1;
    float characterSpacingAdjustment = 0;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("languageCode", languageCode);
        field("fontAsset", fontAsset);
        field("fontSizeMultiplier", fontSizeMultiplier, Between(0.1, 10));
        field("fontSizeOffset", fontSizeOffset);
        field("lineSpacingMultiplier", lineSpacingMultiplier, Between(0.1, 10));
        field("characterSpacingAdjustment", characterSpacingAdjustment);
    }
};

struct FontDatabase {
    std::vector<FontInfo> fonts;
    const Font* defaultFontAsset = nullptr;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("fonts", fonts);
        field("defaultFontAsset", defaultFontAsset);
    }

    /// Reads data/fonts.json.
    static FontDatabase Load();

    /// The first entry for the code, whatever its case; null when there is none.
    const FontInfo* GetFontInfoForLanguage(std::string_view languageCode) const;
};

} // namespace Pellio::Language
