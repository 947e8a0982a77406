#pragma once

#include "platform/text/font.h"
#include "platform/text/text_style.h"
#include "platform/ui/graphic.h"

#include <memory>
#include <string>

namespace Platform {

class TextLayout;
struct TextBlock;

/// Draws a UTF-8 string in its rectangle. Its format and style may be changed at any time: it is laid out
/// when it is next drawn or asked about, and not before. It takes no presses unless told to.
///
/// `color` is the colour of the letters; only its alpha reaches the outline, the shadow and the sprites.
class Text : public Graphic, public TextFormat, public TextStyle {
public:
    explicit Text(std::string text = {});
    ~Text() override;

    const std::string& GetText() const { return text; }
    void SetText(std::string newText);

    /// On one line for each paragraph, at the full font size.
    float PreferredWidth() const override;

    /// At the full font size, wrapped to the rectangle's width.
    float PreferredHeight() const override;
    Color Tint() const override { return Color::White().WithAlpha(color.a); }

    /// Whether all of it shows inside the rectangle, in whole words and no smaller than the minimum size.
    bool Fits() const;
    bool HasMissingGlyph() const;

    /// After shrinking.
    float DrawnFontSize() const;
    int LineCount() const;

    /// What the lines cover, in local space.
    Rect TextBounds() const;

    /// The place between two characters, as high as its line and of no width, in local space.
    Rect CaretRect(int characterIndex) const;

protected:
    void BuildQuads(const Rect& rect, std::vector<Quad>& quads) override;
    bool AreQuadsOutdated() const override;

private:
    struct Look {
        TextFormat format;
        TextStyle style;
        Color letterColor;

        bool operator==(const Look&) const = default;
    };

    Look CurrentLook() const { return {*this, *this, color.WithAlpha(1)}; }
    const TextLayout& Shaped() const;
    const TextBlock& Fitted() const;

    /// The left end of a line's baseline.
    Vector2 LineOrigin(size_t line) const;

    std::string text;
    Look built;
    mutable std::unique_ptr<TextLayout> layout;
    mutable std::unique_ptr<TextBlock> block;
    mutable Vector2 blockBox;

    /// The preferred height, and the width that it was measured for.
    mutable std::optional<Vector2> measured;
};

} // namespace Platform
