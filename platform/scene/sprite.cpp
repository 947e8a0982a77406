/*
 * Loads SVG pictures by name, checks them and caches them for the launch. A load reads the file,
 * rejects damaged markup, then takes the size and the optional slice margins from the root
 * element's attributes. A sprite enters the cache only after passing all of this, so a failed load
 * leaves nothing behind and the next one reads the file again.
 */
#include "platform/scene/sprite.h"

#include "platform/core/errors.h"
#include "platform/core/launch.h"
#include "platform/core/resources.h"

#include <map>
#include <sstream>
#include <vector>

namespace Platform {
namespace {

struct LoadedSprites {
    std::map<std::string, Sprite, std::less<>> byName;
};

std::string FileOf(std::string_view name) {
    return "sprites/" + std::string(name) + ".svg";
}

// Reads numbers separated by whitespace, one for each pointer in order. "4 8 4 8" fills four
// margins, while "4 8 4" throws at the fourth. A missing attribute reads as empty text and throws
// at the first. Zero is accepted.
void ReadNumbers(const Sprite& sprite, const std::string& attribute, std::initializer_list<float*> numbers) {
    std::istringstream text{std::string(sprite.Attribute(attribute))};
    for (float* number : numbers)
        if (!(text >> *number) || *number < 0)
            throw DataError(FileOf(sprite.name), attribute, "is missing or is not a length");
}

/// Why the markup is not one whole picture, or nothing: every element is closed, in order, inside one root
/// <svg>. The rasteriser draws whatever it has read of a cut-off file, so a damaged one would show as half a
/// picture rather than fail.
std::string MarkupFault(std::string_view svg) {
    // The names of the elements still open, outermost first, as views into `svg`.
    std::vector<std::string_view> open;
    bool sawRoot = false;
    size_t at = 0;
    while ((at = svg.find('<', at)) != std::string_view::npos) {
        const std::string_view rest = svg.substr(at);
        bool skipped = false;
        // These may hold angle brackets that are not tags, so they are skipped whole before the
        // tag scan.
        for (const auto& [start, end] : {std::pair{"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}}) {
            if (!rest.starts_with(start)) continue;
            const size_t close = svg.find(end, at);
            if (close == std::string_view::npos) return "it ends inside a comment or instruction";
            at = close + std::string_view(end).size();
            skipped = true;
            break;
        }
        if (skipped) continue;
        {
            // To the tag's end, past quoted attribute values, which may hold '>'.
            size_t end = at + 1;
            char quote = 0;
            // `quote` is the character that opened the current value, or 0 outside one. In
            // title="a>b" the bracket is passed over, and only the same quote character closes the
            // value.
            for (; end < svg.size() && (quote || svg[end] != '>'); ++end)
                if (quote ? svg[end] == quote : svg[end] == '"' || svg[end] == '\'')
                    quote = quote ? 0 : svg[end];
            if (end >= svg.size()) return "it ends inside a tag";
            std::string_view tag = svg.substr(at + 1, end - at - 1);
            at = end + 1;
            // A declaration such as DOCTYPE has no closing tag, so it is not tracked.
            if (tag.starts_with('!')) continue;
            const bool closing = tag.starts_with('/');
            const bool empty = tag.ends_with('/');
            if (closing) tag.remove_prefix(1);
            // With the slash among the delimiters, "circle/" gives "circle".
            const std::string_view name = tag.substr(0, tag.find_first_of(" \t\r\n/"));
            if (closing) {
                if (open.empty() || open.back() != name)
                    return "</" + std::string(name) + "> closes " +
                           (open.empty() ? "nothing" : "<" + std::string(open.back()) + ">");
                open.pop_back();
                continue;
            }
            // With nothing open this element is a root: the first must be an svg, and a second one
            // is refused.
            if (open.empty()) {
                if (sawRoot) return "there is more after the picture's end";
                if (name != "svg") return "the picture does not start with <svg>";
                sawRoot = true;
            }
            if (!empty) open.push_back(name);
        }
    }
    if (!sawRoot) return "there is no <svg> element";
    if (!open.empty()) return "it ends before <" + std::string(open.back()) + "> is closed";
    return {};
}

} // namespace

const Sprite* Sprite::Load(std::string_view name) {
    auto& byName = Launch::State<LoadedSprites>().byName;
    if (const auto loaded = byName.find(name); loaded != byName.end()) return &loaded->second;

    Sprite sprite{.name = std::string(name), .svg = Resources::Read(FileOf(name))};
    if (const std::string fault = MarkupFault(sprite.svg); !fault.empty())
        throw DataError(FileOf(name), "", fault);
    ReadNumbers(sprite, "width", {&sprite.size.x});
    ReadNumbers(sprite, "height", {&sprite.size.y});
    // The margins are optional, but once the attribute has a value, all four must be there.
    if (auto& [left, top, right, bottom] = sprite.border; !sprite.Attribute("data-slice").empty())
        ReadNumbers(sprite, "data-slice", {&left, &top, &right, &bottom});
    // Map nodes do not move, so the pointer stays valid as more sprites are added.
    return &byName.emplace(name, std::move(sprite)).first->second;
}

const Sprite* Sprite::Find(std::string_view name) {
    // Null means only that the file is absent; one that exists but is damaged still throws from
    // Load.
    const bool exists =
        Launch::State<LoadedSprites>().byName.contains(name) || Resources::Exists(FileOf(name));
    return exists ? Load(name) : nullptr;
}

std::string_view Sprite::Attribute(std::string_view attribute) const {
    const size_t rootStart = svg.find("<svg");
    if (rootStart == std::string::npos) return {};
    const auto root = std::string_view(svg).substr(rootStart, svg.find('>', rootStart) - rootStart);

    // The leading space keeps "width" from matching inside "stroke-width". The result is a view
    // into `svg` and must not outlive it.
    const std::string opening = " " + std::string(attribute) + "=\"";
    const size_t found = root.find(opening);
    if (found == std::string_view::npos) return {};
    const auto value = root.substr(found + opening.size());
    return value.substr(0, value.find('"'));
}

} // namespace Platform
