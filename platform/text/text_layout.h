#pragma once

#include "platform/text/shaper.h"
#include "platform/text/text_style.h"

namespace Platform {

/// Lines, top first, at the size that suits one box.
struct TextBlock {
    /// In ems. Every font shares these, so that a change of language does not move a label.
    static constexpr float LINE_HEIGHT = 1.15f;
    static constexpr float CAP_HEIGHT = 0.72f;

    std::vector<ShapedLine> lines;
    float fontSize = 0;
    float lineSpacing = 1;

    /// False when it overflows, or had to be cut short, split inside a word or set below the minimum size.
    bool fits = true;

    Vector2 Size() const;

    /// How far a line's baseline is below the top of the block. Capitals are centred in their line.
    float BaselineDepth(size_t line) const;

    /// The line, and the distance from its left end, of the place before a character of the text.
    std::pair<size_t, float> CaretAt(int characterIndex) const;
};

/// A text that is shaped once and can then be measured and fitted to any number of boxes.
class TextLayout {
public:
    TextLayout(std::string_view text, const TextFormat& format);

    const TextFormat& Format() const { return format; }
    bool HasMissingGlyph() const;

    /// Both at the full font size.
    float UnwrappedWidth() const;
    float HeightFor(float width) const;

    /// Shrinking keeps words whole for as long as the minimum size allows, then splits them, and at last
    /// ends the text with an ellipsis.
    TextBlock Fit(Vector2 box) const;

private:
    struct Measured {
        Paragraph paragraph;
        ShapedLine unbroken;
        std::vector<float> widthBefore;     ///< For each character, and for the end.
        mutable std::vector<size_t> breaks; ///< Found only once the paragraph needs wrapping.

        /// Without the spaces at its end.
        size_t TrimmedEnd(size_t begin, size_t end) const;
        float Width(size_t begin, size_t end) const;
        size_t LastThatFits(size_t begin, float width) const;
    };

    struct Span {
        const Measured* owner;
        size_t begin;
        size_t end;
    };

    enum class Words { KeepWhole, Split };

    /// `width` is in ems.
    std::vector<Span> Break(float width, Words words) const;
    void Wrap(const Measured& measured, float width, Words words, std::vector<Span>& spans) const;
    Vector2 SizeOf(const std::vector<Span>& spans) const;
    bool FitsAt(float fontSize, Vector2 box) const;
    float LargestSizeThatFits(float smallest, Vector2 box) const;
    TextBlock Set(float fontSize, Vector2 box) const;
    TextBlock Squeeze(float fontSize, Vector2 box) const;
    ShapedLine ShapeSpan(const Span& span) const;
    ShapedLine ShapeWithEllipsis(const Span& span, float width) const;

    TextFormat format;
    const Font& font;
    std::vector<Measured> paragraphs;
};

} // namespace Platform
