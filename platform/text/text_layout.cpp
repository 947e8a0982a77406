/*
 * Breaks shaped paragraphs into lines and finds the font size at which they fit a box. The
 * constructor shapes each paragraph once, in ems, and keeps running widths, so trying another size
 * only means breaking again at another width. `Fit` tries the full size, then searches for a
 * smaller one, and at last squeezes and cuts the text. `Break` yields spans of characters, and
 * only the lines of the chosen size are shaped into glyphs.
 */
#include "platform/text/text_layout.h"

#include <numeric>

namespace Platform {
namespace {

/// In ems: a box made to a text's preferred size holds it, whatever the rounding.
constexpr float SLACK = 0.002f;
// Each step halves the interval, so ten leave 1/1024 of it: between 10 and 42 the result is within
// about 0.03 of the limit.
constexpr int SIZE_SEARCH_STEPS = 10;
constexpr char32_t ELLIPSIS = U'\u2026';

float HeightOf(size_t lineCount, float lineSpacing) {
    // The spacing applies between lines, not to the first: three lines at 1.2 take 1 + 2 * 1.2 =
    // 3.4 line heights. The test for zero also keeps `lineCount - 1` from wrapping.
    return lineCount == 0 ? 0 : TextBlock::LINE_HEIGHT * (1 + float(lineCount - 1) * lineSpacing);
}

} // namespace

Vector2 TextBlock::Size() const {
    float width = 0;
    for (const ShapedLine& line : lines) width = std::max(width, line.width);
    return Vector2(width, HeightOf(lines.size(), lineSpacing)) * fontSize;
}

float TextBlock::BaselineDepth(size_t line) const {
    // Centres the capitals in the line's height: half of what is left over, plus the capitals
    // themselves, is (LINE_HEIGHT + CAP_HEIGHT) / 2.
    return ((LINE_HEIGHT + CAP_HEIGHT) / 2 + LINE_HEIGHT * lineSpacing * float(line)) * fontSize;
}

std::pair<size_t, float> TextBlock::CaretAt(int characterIndex) const {
    // After the nearest glyph that comes earlier in the text, or else before the first one.
    const int anchorIndex = std::max(characterIndex - 1, 0);
    // Also the answer when no glyph qualifies, as in an empty text.
    std::pair<size_t, float> caret{0, 0};
    int nearest = -1;
    for (size_t line = 0; line < lines.size(); ++line) {
        for (const ShapedGlyph& glyph : lines[line].glyphs) {
            // Glyphs lie in visual order, so the search covers all of them for the highest source
            // index up to the anchor. In "abc", caret 2 has anchor 1 and attaches to the "b".
            // Combining marks without width are passed over.
            if (glyph.sourceIndex > anchorIndex || glyph.sourceIndex <= nearest || glyph.advance == 0)
                continue;
            nearest = glyph.sourceIndex;
            // After a character means its right side, or its left in right-to-left script. Index 0
            // asks for the place before the first character, so the sides swap.
            const bool isOnItsRight = (characterIndex > 0) != glyph.isRightToLeft;
            caret = {line, (glyph.x + (isOnItsRight ? glyph.advance : 0)) * fontSize};
        }
    }
    return caret;
}

size_t TextLayout::Measured::TrimmedEnd(size_t begin, size_t end) const {
    while (end > begin && paragraph.characters[end - 1].code == U' ') --end;
    return end;
}

float TextLayout::Measured::Width(size_t begin, size_t end) const {
    // The shaped width leaves out the spacing after the last glyph, which the running widths
    // contain. It also keeps trailing spaces, just as `ShapeSpan` does for a whole paragraph.
    if (begin == 0 && end == paragraph.characters.size()) return unbroken.width;
    return widthBefore[TrimmedEnd(begin, end)] - widthBefore[begin];
}

size_t TextLayout::Measured::LastThatFits(size_t begin, float width) const {
    // Stays at `begin` when not even one character fits, or when `width` is negative; callers that
    // need progress must add it themselves.
    size_t end = begin;
    while (end + 1 < widthBefore.size() && widthBefore[end + 1] - widthBefore[begin] <= width + SLACK) ++end;
    return end;
}

TextLayout::TextLayout(std::string_view text, const TextFormat& format)
    : format(format), font(format.font ? *format.font : *Font::Default()) {
    for (Paragraph& paragraph : Paragraph::Split(text, format.richText, format.isRightToLeft)) {
        Measured& measured = paragraphs.emplace_back(Measured{std::move(paragraph)});
        const auto& [characters, isRightToLeft] = measured.paragraph;
        measured.unbroken = Shape(characters, font, isRightToLeft, format.characterSpacing);

        auto& widths = measured.widthBefore;
        widths.resize(characters.size() + 1);
        // The cluster files each advance under its character, whatever the visual order. Several
        // glyphs of one character add up; a ligature counts wholly for its first. Shifted by one
        // and summed, advances of 0.5 and 0.6 become 0, 0.5, 1.1: the width before each character
        // and, at the end, that of all.
        for (const ShapedGlyph& glyph : measured.unbroken.glyphs) widths[glyph.cluster + 1] += glyph.advance;
        std::partial_sum(widths.begin(), widths.end(), widths.begin());
    }
}

bool TextLayout::HasMissingGlyph() const {
    return std::ranges::any_of(paragraphs,
                               [](const Measured& each) { return each.unbroken.hasMissingGlyph; });
}

float TextLayout::UnwrappedWidth() const {
    float width = 0;
    for (const Measured& measured : paragraphs) width = std::max(width, measured.unbroken.width);
    return width * format.fontSize;
}

float TextLayout::HeightFor(float width) const {
    // Lengths are divided by the font size below, so zero must stop here.
    if (format.fontSize <= 0) return 0;
    return SizeOf(Break(width / format.fontSize, Words::KeepWhole)).y * format.fontSize;
}

TextBlock TextLayout::Fit(Vector2 box) const {
    if (format.fontSize <= 0) return {};
    if (FitsAt(format.fontSize, box)) return Set(format.fontSize, box);
    if (!format.shrinkToFit) {
        // Without shrinking, the text keeps its size and all its lines, and merely reports that it
        // overflows.
        TextBlock overflowing = Set(format.fontSize, box);
        overflowing.fits = false;
        return overflowing;
    }

    // At least 1, but not above the font size itself, so the search has a proper interval.
    const float smallest = std::min(std::max(format.minFontSize, 1.0f), format.fontSize);
    // The full size has failed and the smallest fits, which are the two ends that the search
    // requires.
    if (FitsAt(smallest, box)) return Set(LargestSizeThatFits(smallest, box), box);
    // Goes below the minimum size if the box is lower than one line, so that a line still fits its
    // height.
    return Squeeze(std::min(smallest, box.y / TextBlock::LINE_HEIGHT), box);
}

std::vector<TextLayout::Span> TextLayout::Break(float width, Words words) const {
    std::vector<Span> spans;
    for (const Measured& measured : paragraphs) {
        const size_t length = measured.paragraph.characters.size();
        // An empty paragraph also becomes a span, which keeps the height of a blank line.
        if (format.wrap && length > 0 && measured.unbroken.width > width + SLACK)
            Wrap(measured, width, words, spans);
        else
            spans.push_back({&measured, 0, length});
    }
    return spans;
}

void TextLayout::Wrap(const Measured& measured, float width, Words words, std::vector<Span>& spans) const {
    // Found once and kept, as the opportunities depend on neither width nor font size. The list
    // has at least the paragraph's end, so `back()` exists.
    if (measured.breaks.empty()) measured.breaks = measured.paragraph.BreakOpportunities();
    const auto& breaks = measured.breaks;

    for (size_t begin = 0; begin < breaks.back(); begin = spans.back().end) {
        // The first opportunity after `begin`; there is one, since `begin` lies before the last.
        auto next = std::ranges::upper_bound(breaks, begin);
        size_t end = *next;
        // A word wider than the line is cut, but after at least one character, or the loop would
        // stand still. In `KeepWhole` such a word stays whole on a line that is too wide, which
        // `FitsAt` then notices. Otherwise the line takes as many further pieces as fit.
        if (words == Words::Split && measured.Width(begin, end) > width + SLACK)
            end = std::max(measured.LastThatFits(begin, width), begin + 1);
        else
            while (++next != breaks.end() && measured.Width(begin, *next) <= width + SLACK) end = *next;
        spans.push_back({&measured, begin, end});
    }
}

Vector2 TextLayout::SizeOf(const std::vector<Span>& spans) const {
    float width = 0;
    for (const Span& span : spans) width = std::max(width, span.owner->Width(span.begin, span.end));
    return {width, HeightOf(spans.size(), format.lineSpacing)};
}

bool TextLayout::FitsAt(float fontSize, Vector2 box) const {
    // The text stays in ems and the box is scaled instead: 200 wide at size 20 is 10 ems.
    const Vector2 room = box / fontSize;
    const Vector2 size = SizeOf(Break(room.x, Words::KeepWhole));
    return size.x <= room.x + SLACK && size.y <= room.y + SLACK;
}

float TextLayout::LargestSizeThatFits(float smallest, Vector2 box) const {
    float fitting = smallest;
    float tooLarge = format.fontSize;
    for (int step = 0; step < SIZE_SEARCH_STEPS; ++step) {
        const float middle = (fitting + tooLarge) / 2;
        (FitsAt(middle, box) ? fitting : tooLarge) = middle;
    }
    // The lower end is a size that was tested, whereas the last middle may have failed.
    return fitting;
}

TextBlock TextLayout::Set(float fontSize, Vector2 box) const {
    TextBlock block{.fontSize = fontSize, .lineSpacing = format.lineSpacing};
    for (const Span& span : Break(box.x / fontSize, Words::KeepWhole)) block.lines.push_back(ShapeSpan(span));
    return block;
}

TextBlock TextLayout::Squeeze(float fontSize, Vector2 box) const {
    TextBlock block{.lineSpacing = format.lineSpacing, .fits = false};
    // Returns a block without lines, which callers must expect.
    if (fontSize <= 0 || box.x <= 0) return block;
    block.fontSize = fontSize;

    const Vector2 room = box / fontSize;
    const std::vector<Span> spans = Break(room.x, Words::Split);
    // One line is shown in any case, and `fontSize` was chosen so that its height fits.
    size_t shown = 1;
    while (shown < spans.size() && HeightOf(shown + 1, format.lineSpacing) <= room.y + SLACK) ++shown;

    for (size_t i = 0; i < shown; ++i) {
        const bool hidesMore = i + 1 == shown && shown < spans.size();
        // Possible even after splitting, when a single character is wider than the box.
        const bool isTooWide = spans[i].owner->Width(spans[i].begin, spans[i].end) > room.x + SLACK;
        block.lines.push_back(hidesMore || isTooWide ? ShapeWithEllipsis(spans[i], room.x)
                                                     : ShapeSpan(spans[i]));
    }
    // Letters at a cut take other forms than the ones that were measured.
    if (const float width = block.Size().x; width > box.x) block.fontSize *= box.x / width;
    return block;
}

ShapedLine TextLayout::ShapeSpan(const Span& span) const {
    const auto& [characters, isRightToLeft] = span.owner->paragraph;
    // Reuses the shaping of an unbroken paragraph. A part is shaped afresh, because order and
    // joins depend on where the line ends.
    if (span.begin == 0 && span.end == characters.size()) return span.owner->unbroken;
    const size_t length = span.owner->TrimmedEnd(span.begin, span.end) - span.begin;
    return Shape(std::span(characters).subspan(span.begin, length), font, isRightToLeft,
                 format.characterSpacing);
}

ShapedLine TextLayout::ShapeWithEllipsis(const Span& span, float width) const {
    const Measured& measured = *span.owner;
    const auto& [characters, isRightToLeft] = measured.paragraph;
    TextCharacter ellipsis{ELLIPSIS};
    // Negative in a box narrower than the ellipsis; then nothing is kept beside it, and `Squeeze`
    // scales the line down.
    const float room = width - Shape({&ellipsis, 1}, font, false, 0).width;
    const size_t end =
        measured.TrimmedEnd(span.begin, std::min(span.end, measured.LastThatFits(span.begin, room)));

    std::vector<TextCharacter> kept(characters.begin() + ptrdiff_t(span.begin),
                                    characters.begin() + ptrdiff_t(end));
    // Numbered right after the last character kept, so that a caret in the hidden part lands
    // behind the ellipsis.
    if (!kept.empty()) ellipsis.sourceIndex = kept.back().sourceIndex + 1;
    kept.push_back(ellipsis);
    return Shape(kept, font, isRightToLeft, format.characterSpacing);
}

} // namespace Platform
