#include "platform/scene/sprite.h"

#include "platform/core/errors.h"
#include "platform/core/launch.h"
#include "platform/core/resources.h"

#include <map>
#include <sstream>

namespace Platform {
namespace {

struct LoadedSprites {
    std::map<std::string, Sprite, std::less<>> byName;
};

std::string FileOf(std::string_view name) {
    return "sprites/" + std::string(name) + ".svg";
}

void ReadNumbers(const Sprite& sprite, const std::string& attribute, std::initializer_list<float*> numbers) {
    std::istringstream text{std::string(sprite.Attribute(attribute))};
    for (float* number : numbers)
        if (!(text >> *number) || *number < 0)
            throw DataError(FileOf(sprite.name), attribute, "is missing or is not a length");
}

} // namespace

const Sprite* Sprite::Load(std::string_view name) {
    auto& byName = Launch::State<LoadedSprites>().byName;
    if (const auto loaded = byName.find(name); loaded != byName.end()) return &loaded->second;

    Sprite sprite{.name = std::string(name), .svg = Resources::Read(FileOf(name))};
    ReadNumbers(sprite, "width", {&sprite.size.x});
    ReadNumbers(sprite, "height", {&sprite.size.y});
    if (auto& [left, top, right, bottom] = sprite.border; !sprite.Attribute("data-slice").empty())
        ReadNumbers(sprite, "data-slice", {&left, &top, &right, &bottom});
    return &byName.emplace(name, std::move(sprite)).first->second;
}

const Sprite* Sprite::Find(std::string_view name) {
    const bool exists =
        Launch::State<LoadedSprites>().byName.contains(name) || Resources::Exists(FileOf(name));
    return exists ? Load(name) : nullptr;
}

std::string_view Sprite::Attribute(std::string_view attribute) const {
    const size_t rootStart = svg.find("<svg");
    if (rootStart == std::string::npos) return {};
    const auto root = std::string_view(svg).substr(rootStart, svg.find('>', rootStart) - rootStart);

    const std::string opening = " " + std::string(attribute) + "=\"";
    const size_t found = root.find(opening);
    if (found == std::string_view::npos) return {};
    const auto value = root.substr(found + opening.size());
    return value.substr(0, value.find('"'));
}

} // namespace Platform
