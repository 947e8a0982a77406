/*
 * Lays out a string lazily and turns it into quads. `Shaped` keeps the layout for the current text
 * and format, `Fitted` derives from it the lines for the current rectangle, and the public queries
 * read one or the other. Both compare what they were made from on each call, so a public field can
 * change without notice to this class. `BuildQuads` records the look it drew, and
 * `AreQuadsOutdated` compares that with the present one.
 */
#include "platform/text/text.h"

#include "platform/scene/sprite.h"
#include "platform/text/glyph_atlas.h"
#include "platform/text/text_layout.h"

namespace Platform {
namespace {

/// How much of the spare room goes to the left of a line.
float ShareOnTheLeft(TextAlignment alignment) {
    // Left gives 0, Center a half and Right 1. The spare room may be negative, so a centred text
    // that is too wide sticks out equally on both sides.
    return alignment == TextAlignment::Left ? 0 : alignment == TextAlignment::Center ? 0.5f : 1;
}

float ShareAbove(VerticalAlignment alignment) {
    return alignment == VerticalAlignment::Top ? 0 : alignment == VerticalAlignment::Middle ? 0.5f : 1;
}

Rect Placed(const Rect& inEms, Vector2 origin, float fontSize) {
    return Rect::FromCorners(origin + inEms.Min() * fontSize, origin + inEms.Max() * fontSize);
}

/// Centred on the capitals.
Quad SpriteQuad(const Sprite& sprite, Vector2 origin, float fontSize) {
    constexpr float HEIGHT = ShapedLine::SPRITE_HEIGHT;
    // The sprite is a little taller than its line's capitals or shorter, and the difference is
    // split evenly between top and baseline.
    const Rect bounds{0, (TextBlock::CAP_HEIGHT - HEIGHT) / 2, HEIGHT * sprite.size.x / sprite.size.y,
                      HEIGHT};
    return {.corners = Quad::CornersOf(Placed(bounds, origin, fontSize)),
            .uvs = Quad::CornersOf({0, 0, 1, 1}),
            .sprite = &sprite};
}

/// One pass over all the letters, so that no outline or shadow covers a neighbour.
void AddLayer(const std::vector<Quad>& letters, Color color, float edge, Vector2 shift,
              std::vector<Quad>& quads) {
    // Copies each quad, as the same letters are used again for the next layer.
    for (Quad quad : letters) {
        for (Vector2& corner : quad.corners) corner += shift;
        quad.color = color;
        quad.edge = edge;
        quads.push_back(quad);
    }
}

} // namespace

Text::Text(std::string text) : text(std::move(text)) {
    raycastTarget = false;
}

// Defined here because the header only declares `TextLayout` and `TextBlock`, and their
// `unique_ptr`s need the full types to delete them.
Text::~Text() = default;

void Text::SetText(std::string newText) {
    if (newText == text) return;
    text = std::move(newText);
    // `block` and `measured` need no reset here: `Shaped` drops them when it builds the new
    // layout.
    layout.reset();
    // The text is not part of `Look`, so the comparison in `AreQuadsOutdated` would miss this
    // change.
    MarkQuadsOutdated();
}

float Text::PreferredWidth() const {
    return Shaped().UnwrappedWidth();
}

float Text::PreferredHeight() const {
    // Must come before the look at `measured`, which this call clears if the format has changed.
    const TextLayout& shaped = Shaped();
    const float width = GetRectTransform().Size().x;
    if (!measured || measured->x != width) measured = Vector2(width, shaped.HeightFor(width));
    return measured->y;
}

bool Text::Fits() const {
    return text.empty() || Fitted().fits;
}

bool Text::HasMissingGlyph() const {
    return Shaped().HasMissingGlyph();
}

float Text::DrawnFontSize() const {
    return Fitted().fontSize;
}

int Text::LineCount() const {
    return static_cast<int>(Fitted().lines.size());
}

Rect Text::TextBounds() const {
    const Rect& rect = GetRectTransform().GetRect();
    const Vector2 size = Fitted().Size();
    // The y axis points up and the corner is the lower one, hence `1 -`. For a text 40 high in a
    // rectangle of 100, Top puts the corner 60 above the bottom and Bottom puts it at 0.
    const Vector2 share(ShareOnTheLeft(alignment), 1 - ShareAbove(verticalAlignment));
    const Vector2 corner = rect.Min() + (rect.Size() - size) * share;
    return Rect::FromCorners(corner, corner + size);
}

Rect Text::CaretRect(int characterIndex) const {
    const TextBlock& fitted = Fitted();
    // There are no lines when the font size or the rectangle leaves no room for any.
    if (fitted.lines.empty()) return {};

    const auto [line, x] = fitted.CaretAt(characterIndex);
    const Vector2 origin = LineOrigin(line);
    const float height = TextBlock::LINE_HEIGHT * fitted.fontSize;
    // From the baseline up to the line's top, then down by its full height, which gives the lower
    // corner. `x` is already scaled to the font size.
    return {origin.x + x, origin.y + fitted.BaselineDepth(0) - height, 0, height};
}

void Text::BuildQuads(const Rect&, std::vector<Quad>& quads) {
    built = CurrentLook();
    const TextBlock& fitted = Fitted();
    const float size = fitted.fontSize;

    std::vector<Quad> letters;
    std::vector<Quad> sprites;
    for (size_t line = 0; line < fitted.lines.size(); ++line) {
        const Vector2 lineOrigin = LineOrigin(line);
        for (const ShapedGlyph& glyph : fitted.lines[line].glyphs) {
            const Vector2 origin = lineOrigin + (Vector2(glyph.x, 0) + glyph.offset) * size;
            if (glyph.sprite)
                sprites.push_back(SpriteQuad(*glyph.sprite, origin, size));
            else if (const GlyphImage& image = GlyphAtlas::ImageOf(*glyph.face, glyph.index); image.texture)
                letters.push_back({.corners = Quad::CornersOf(Placed(image.bounds, origin, size)),
                                   .uvs = Quad::CornersOf(image.uv),
                                   .texture = image.texture});
        }
    }

    // The shadow uses the outline's edge too, so that it is as broad as the outlined letter. Later
    // quads cover earlier ones, which sets the order: shadow, outline, letters, sprites.
    const float outlineEdge = GlyphAtlas::EdgeFor(outlineWidth);
    if (shadowColor.a > 0) AddLayer(letters, shadowColor, outlineEdge, shadowOffset * size, quads);
    if (outlineWidth > 0) AddLayer(letters, outlineColor, outlineEdge, {}, quads);
    // Opaque on purpose: the alpha of `color` comes in through `Tint`, and would otherwise count
    // twice.
    AddLayer(letters, built.letterColor, GlyphAtlas::EdgeFor(0), {}, quads);
    quads.insert(quads.end(), sprites.begin(), sprites.end());
}

bool Text::AreQuadsOutdated() const {
    return built != CurrentLook();
}

const TextLayout& Text::Shaped() const {
    const TextFormat& format = *this;
    if (!layout || layout->Format() != format) {
        layout = std::make_unique<TextLayout>(text, format);
        // Both were worked out from the old layout, so they go with it.
        block.reset();
        measured.reset();
    }
    return *layout;
}

const TextBlock& Text::Fitted() const {
    const TextLayout& shaped = Shaped();
    const Vector2 box = GetRectTransform().Size();
    if (!block || box != blockBox) {
        block = std::make_unique<TextBlock>(shaped.Fit(box));
        blockBox = box;
    }
    return *block;
}

Vector2 Text::LineOrigin(size_t line) const {
    const TextBlock& fitted = Fitted();
    const Rect bounds = TextBounds();
    // Measured against the widest line, not the rectangle: beside a line of 80, a centred line of
    // 50 starts 15 further right.
    const float spare = bounds.width - fitted.lines[line].width * fitted.fontSize;
    return {bounds.x + spare * ShareOnTheLeft(alignment), bounds.Max().y - fitted.BaselineDepth(line)};
}

} // namespace Platform
