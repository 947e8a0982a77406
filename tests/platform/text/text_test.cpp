/*
 * Covers a text's way from characters to pixels: shaping and ordering glyphs, choosing fonts,
 * wrapping and shrinking to a box, placing lines, building quads and drawing them. GlyphsOf and
 * VisualOrder look at the layout alone, while the other tests add a Text to the fixture's canvas,
 * change its fields or its box and measure again. Results follow such changes without a frame in
 * between.
 */
#include "platform/text/text.h"

#include "platform/desktop/snapshot.h"
#include "platform/scene/sprite.h"
#include "platform/text/glyph_atlas.h"
#include "platform/text/text_layout.h"
#include "platform/text/utf8.h"
#include "platform/ui/canvas.h"
#include "tests/support/stage.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

class Texts : public ::testing::Test {
protected:
    Text& Add(std::string content, Vector2 size) {
        RectTransform& rect = RectTransform::Create("Label", &canvas.GetTransform());
        rect.SetSize(size);
        return rect.Object().AddComponent<Text>(std::move(content));
    }

    static std::vector<ShapedGlyph> GlyphsOf(std::string_view text, bool rightToLeft = false) {
        // The box is wide enough to keep these short samples on one line, whose glyphs are
        // returned. An input that yields no line would make at(0) throw.
        return TextLayout(text, {.isRightToLeft = rightToLeft}).Fit({10000, 100}).lines.at(0).glyphs;
    }

    /// The characters as they stand on the screen, from the left.
    static std::u32string VisualOrder(std::string_view text, bool rightToLeft) {
        // sourceIndex counts characters, not bytes, so the text is decoded before it is indexed.
        std::u32string order;
        for (const ShapedGlyph& glyph : GlyphsOf(text, rightToLeft))
            order += Utf8::Decode(text).at(size_t(glyph.sourceIndex));
        return order;
    }

    Stage stage;
    Canvas& canvas = RectTransform::Create("Canvas").Object().AddComponent<Canvas>();
};

TEST_F(Texts, LettersAndNumbersAreOrderedRightWhateverTheFlagSays) {
    // Each sample has letters of one direction at most, which settles the order by itself, so both
    // flags must give the same result. Digits and their signs keep running from left to right even
    // beside Hebrew.
    const std::pair<const char*, std::u32string> cases[] = {
        {"Go on!", U"Go on!"},
        {"3 / 5", U"3 / 5"},
        {"+20", U"+20"},
        {"\u05D0\u05D1\u05D2!", U"!\u05D2\u05D1\u05D0"},
        {"\u05D0\u05D1 3/5", U"3/5 \u05D1\u05D0"},
        {"\u05D0\u05D1 +20", U"+20 \u05D1\u05D0"},
    };
    for (const auto& [text, expected] : cases)
        for (const bool flag : {false, true}) EXPECT_EQ(VisualOrder(text, flag), expected) << text << flag;

    // With both scripts in one line the flag decides which side the line starts from. Each word
    // keeps its own inner order.
    EXPECT_EQ(VisualOrder("Al \u05D0\u05D1", false), U"Al \u05D1\u05D0");
    EXPECT_EQ(VisualOrder("Al \u05D0\u05D1", true), U"\u05D1\u05D0 Al");
}

TEST_F(Texts, ArabicLettersTakeTheirJoinedForms) {
    const unsigned alone = GlyphsOf("\u0645").at(0).index;
    const auto joined = GlyphsOf("\u0645\u0645\u0645");
    ASSERT_EQ(joined.size(), 3u);
    // Three equal letters in a row take the initial, medial and final shape, and none of them is
    // the shape of the letter standing alone.
    for (const ShapedGlyph& glyph : joined) EXPECT_NE(glyph.index, alone);
    EXPECT_NE(joined[0].index, joined[2].index);
}

TEST_F(Texts, EveryFontHasEveryScriptAndWhatNoneHasIsReplaced) {
    Text& text = Add("Añß Жя العربية עברית 日本語かなカ ∞×…", {2000, 100});
    for (const char* font : {"latin", "cyrillic", "arabic", "hebrew", "japanese"}) {
        text.font = Font::Load(font);
        EXPECT_FALSE(text.HasMissingGlyph()) << font;
    }
    // This code point is for private use, so no font is expected to have a glyph for it.
    text.SetText("\U0010FF00");
    EXPECT_TRUE(text.HasMissingGlyph());

    const unsigned mark = GlyphsOf("\uFFFD").at(0).index;
    EXPECT_EQ(GlyphsOf("\U0010FF00").at(0).index, mark);
    // The samples hold a byte that UTF-8 does not use, a three-byte character cut off after two
    // bytes and a stray continuation byte. Each gives exactly one replacement mark, and the z
    // after it survives.
    for (const char* broken : {"a\xFFz", "a\xE3\x81z", "a\x80z"}) {
        ASSERT_EQ(GlyphsOf(broken).size(), 3u);
        EXPECT_EQ(GlyphsOf(broken)[1].index, mark);
    }
}

TEST_F(Texts, WrapsAtSpacesAndBetweenJapaneseCharacters) {
    for (const char* content : {"Seat every passenger now", "すべての乗客をバスに乗せよう"}) {
        Text& text = Add(content, {2000, 400});
        // Measured while the box is 2000 wide, so this is the height of a single line.
        const float lineHeight = text.PreferredHeight();
        text.GetRectTransform().SetSize({text.PreferredWidth(), lineHeight});
        EXPECT_EQ(text.LineCount(), 1);
        EXPECT_EQ(text.DrawnFontSize(), text.fontSize);

        // At 70 % of its width the text needs a second line, and with 400 of height to spare it
        // must wrap rather than shrink. The Japanese sample has no spaces to break at.
        text.GetRectTransform().SetSize({text.PreferredWidth() * 0.7f, 400});
        EXPECT_EQ(text.LineCount(), 2) << content;
        EXPECT_EQ(text.DrawnFontSize(), text.fontSize);
        EXPECT_NEAR(text.PreferredHeight(), 2 * lineHeight, 0.01f);
    }
}

TEST_F(Texts, ShrinksRatherThanSplitAWordAndIsCutShortOnlyAtTheMinimum) {
    Text& text = Add("Einstellungen", {100, 400});
    // The preferred width belongs to the full font size, so half of it calls for about half the
    // size. There is no space at which the word could wrap.
    text.GetRectTransform().SetSize(HORIZONTAL, text.PreferredWidth() / 2);
    EXPECT_TRUE(text.Fits());
    EXPECT_EQ(text.LineCount(), 1);
    EXPECT_NEAR(text.DrawnFontSize(), text.fontSize / 2, 0.2f);

    // The minimum now lies above the size that would fit, so the text stops shrinking at 40 and no
    // longer fits.
    text.minFontSize = 40;
    EXPECT_FALSE(text.Fits());
    EXPECT_EQ(text.DrawnFontSize(), 40);

    text.shrinkToFit = false;
    EXPECT_FALSE(text.Fits());
    EXPECT_EQ(text.DrawnFontSize(), text.fontSize);
}

TEST_F(Texts, NeverOverflowsWhateverTheBox) {
    for (const char* content :
         {"A rather long sentence, with Donaudampfschifffahrt\n\nin it", "乗客をバスに乗せよう。",
          "أوصل جميع الركاب إلى الحافلة", "<sprite name=0>1234567", "\n", ""}) {
        Text& text = Add(content, {});
        for (const Vector2& box :
             {Vector2(0), {-5, 50}, {5, 500}, {500, 5}, {60, 30}, {150, 70}, {400, 130}}) {
            for (const bool wrap : {false, true}) {
                text.wrap = wrap;
                text.GetRectTransform().SetSize(box);
                // A box of negative width counts as having none. The heights in the list are not
                // negative, so they need no such clamp. The 0.2 allows for rounding.
                EXPECT_LE(text.TextBounds().width, std::max(box.x, 0.0f) + 0.2f) << content;
                EXPECT_LE(text.TextBounds().height, box.y + 0.2f) << content;
            }
        }
    }
}

TEST_F(Texts, AlignmentAndSpacingPlaceTheLines) {
    Text& text = Add("HHH\nH", {600, 400});
    const Rect plain = text.TextBounds();
    // Bounds are measured from the middle of the box, so centred text has its own centre at zero.
    EXPECT_NEAR(glm::length(plain.Center()), 0, 0.01f);

    text.characterSpacing = 0.5f;
    text.lineSpacing = 2;
    text.alignment = TextAlignment::Right;
    text.verticalAlignment = VerticalAlignment::Top;
    // Spacing is a share of the font size and goes between letters only: HHH has two gaps of 0.5,
    // which together make one font size.
    EXPECT_NEAR(text.TextBounds().width, plain.width + text.fontSize, 0.01f);
    // The second line now sits two line heights below the first, so the block grows from 2 line
    // heights to 3.
    EXPECT_NEAR(text.TextBounds().height, plain.height * 1.5f, 0.01f);
    // The top right corner of a box of 600 by 400, seen from its middle, is (300, 200).
    EXPECT_NEAR(glm::distance(text.TextBounds().Max(), Vector2(300, 200)), 0, 0.01f);
}

TEST_F(Texts, ASpriteTagDrawsACoinThatKeepsItsColours) {
    Text& text = Add("<sprite name=0>25", {900, 100});
    text.color = Color::Hex(0xFF0000, 0.5f);
    ASSERT_EQ(text.Quads().size(), 3u);
    // The coin comes first in the text but last among the quads.
    EXPECT_EQ(text.Quads().back().sprite, Sprite::Load("icons/coin"));
    // The tint is applied to every quad, so the coin's own colour has to cancel the red and let
    // only the alpha of 0.5 through.
    EXPECT_EQ(text.Quads().back().color * text.Tint(), Color::White().WithAlpha(0.5f));
    EXPECT_EQ(text.Quads().front().color * text.Tint(), text.color);

    text.richText = false;
    // As plain text the tag has 15 characters, and 25 makes 17; the space draws nothing, which
    // leaves 16 quads.
    EXPECT_EQ(text.Quads().size(), 16u);
    // Unlike the quads, the glyphs include the space.
    EXPECT_EQ(GlyphsOf("<sprite name=9>").size(), 15u);
}

TEST_F(Texts, GlyphsAreMadeOnlyForDrawingAndOnlyOnce) {
    Text& text = Add("abab", {300, 100});
    // Neither running frames nor measuring may fill the atlas; asking for the quads does.
    stage.Frame(2);
    EXPECT_TRUE(text.Fits());
    EXPECT_EQ(GlyphAtlas::GlyphCount(), 0u);

    text.Quads();
    Add("ba", {30, 30}).Quads();
    // Both texts share the glyphs of a and b, although the second stands in a far smaller box.
    EXPECT_EQ(GlyphAtlas::GlyphCount(), 2u);
}

TEST_F(Texts, IsDrawnWithItsOutlineAroundItAndItsShadowBelow) {
    Text& text = Add("I", {500, 500});
    text.fontSize = 300;
    text.color = Color::Hex(0xFF0000);
    text.outlineWidth = 0.1f;
    text.outlineColor = Color::Hex(0x00FF00);
    text.shadowColor = Color::Hex(0x0000FF);
    const Picture picture = Snapshot::Take([&] { stage.Frame(); }).picture;

    std::vector<Color> downFromTheMiddle;
    // The walk starts in the middle of the letter's stem and goes down the screen, as y grows
    // upwards.
    for (int y = 480; y > 300; --y) {
        const Color pixel = picture.ColorAt({270, y});
        // Blended pixels at the edges match none of the three colours and are skipped. Runs of one
        // colour are noted once, which leaves just the order of the layers.
        const bool isPure = pixel == text.color || pixel == text.outlineColor || pixel == text.shadowColor;
        if (isPure && (downFromTheMiddle.empty() || downFromTheMiddle.back() != pixel))
            downFromTheMiddle.push_back(pixel);
    }
    EXPECT_EQ(downFromTheMiddle, (std::vector{text.color, text.outlineColor, text.shadowColor}));
}

} // namespace
} // namespace Testing
