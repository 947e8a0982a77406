/*
 * Turns UTF-8 text into paragraphs of characters for the shaper, and finds where their lines may
 * break. `Split` decodes the text, swaps sprite tags for placeholders, and settles each
 * paragraph's direction once its characters are complete. `BreakOpportunities` answers in indices
 * of `characters`, not in positions of the source text.
 */
#include "platform/text/paragraph.h"

#include "platform/core/launch.h"
#include "platform/text/font.h"
#include "platform/text/utf8.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>

#include <algorithm>

namespace Platform {
namespace {

constexpr char32_t LEFT_TO_RIGHT_MARK = U'\u200E';
constexpr char32_t OBJECT_PLACEHOLDER = U'\uFFFC';
constexpr std::u32string_view SPRITE_TAG = U"<sprite name=";

struct LineBreaker {
    UErrorCode status = U_ZERO_ERROR;
    // Stays null if ICU cannot create it; `BreakOpportunities` then offers no break but the end.
    std::unique_ptr<icu::BreakIterator> iterator{
        icu::BreakIterator::createLineInstance(icu::Locale("@lb=strict"), status)};
};

/// The sprite that a tag at the start of `text` names; null when there is no such tag or sprite.
const Sprite* SpriteOfTag(std::u32string_view text) {
    if (!text.starts_with(SPRITE_TAG)) return nullptr;
    const size_t end = text.find(U'>');
    if (end == text.npos) return nullptr;
    return FindTextSprite(Utf8::Encode(text.substr(SPRITE_TAG.size(), end - SPRITE_TAG.size())));
}

// Digits and punctuation decide nothing. A Latin word followed by a Hebrew one reads from the left
// without the preference and from the right with it.
bool ReadsFromRight(const Paragraph& paragraph, bool prefersRightToLeft) {
    for (const TextCharacter& character : paragraph.characters) {
        if (IsRightToLeftLetter(character.code)) return true;
        if (!prefersRightToLeft && u_charDirection(UChar32(character.code)) == U_LEFT_TO_RIGHT) return false;
    }
    return false;
}

/// Among right-to-left words the sign of "+20" would land after its digits; a mark holds it in front.
void KeepSignsBeforeNumbers(std::vector<TextCharacter>& characters) {
    const auto isDigit = [&](size_t index) { return u_isdigit(UChar32(characters[index].code)); };
    for (size_t i = 0; i + 1 < characters.size(); ++i) {
        const bool isSign = characters[i].code == U'+' || characters[i].code == U'-';
        // In "5-3" the minus follows a digit, so it is an operator and gets no mark.
        const bool startsWord = i == 0 || !u_isalnum(UChar32(characters[i - 1].code));
        if (!isSign || !startsWord || !isDigit(i + 1)) continue;
        characters.insert(characters.begin() + ptrdiff_t(i), {LEFT_TO_RIGHT_MARK, characters[i].sourceIndex});
        // Steps over the sign, which the insertion moved one place on. Otherwise it would be found
        // again, behind the mark, and marked without end.
        ++i;
    }
}

} // namespace

std::vector<Paragraph> Paragraph::Split(std::string_view text, bool richText, bool prefersRightToLeft) {
    const std::u32string codes = Utf8::Decode(text);
    std::vector<Paragraph> paragraphs(1);
    for (size_t i = 0; i < codes.size(); ++i) {
        // Taken anew for each character, since adding a paragraph may move the others.
        auto& characters = paragraphs.back().characters;
        if (const Sprite* sprite = richText ? SpriteOfTag(std::u32string_view(codes).substr(i)) : nullptr) {
            // `sourceIndex` counts decoded characters of the whole text, tags included: in
            // "a<sprite name=x>b" the sprite has 1 and the "b" has 16.
            characters.push_back({OBJECT_PLACEHOLDER, int(i), sprite});
            i = codes.find(U'>', i);
        } else if (codes[i] == U'\n') {
            // A trailing line feed therefore leaves an empty last paragraph.
            paragraphs.emplace_back();
        } else if (codes[i] == U'\t') {
            characters.push_back({U' ', int(i)});
        } else if (u_charType(UChar32(codes[i])) != U_CONTROL_CHAR) {
            // Other control characters, such as a carriage return, are dropped but still count in
            // the later source indices.
            characters.push_back({codes[i], int(i)});
        }
    }

    for (Paragraph& paragraph : paragraphs) {
        paragraph.isRightToLeft = ReadsFromRight(paragraph, prefersRightToLeft);
        if (paragraph.isRightToLeft) KeepSignsBeforeNumbers(paragraph.characters);
    }
    return paragraphs;
}

std::vector<size_t> Paragraph::BreakOpportunities() const {
    icu::BreakIterator* breaker = Launch::State<LineBreaker>().iterator.get();
    if (!breaker || characters.empty()) return {characters.size()};

    // To the breaker a sprite is a letter, so that a price stays on one line with its coin.
    icu::UnicodeString text;
    for (const TextCharacter& character : characters)
        text.append(UChar32(character.sprite ? U'o' : character.code));

    std::vector<size_t> opportunities;
    breaker->setText(text);
    // ICU counts UTF-16 units, in which an emoji takes two, so each offset is converted to a count
    // of characters. The start of the text is not reported.
    for (int32_t offset = breaker->next(); offset != icu::BreakIterator::DONE; offset = breaker->next())
        opportunities.push_back(size_t(text.countChar32(0, offset)));
    return opportunities;
}

bool IsRightToLeftLetter(char32_t code) {
    const UCharDirection direction = u_charDirection(UChar32(code));
    return direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC;
}

} // namespace Platform
