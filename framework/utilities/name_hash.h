#pragma once

#include <cstdint>
#include <string_view>

namespace Corvane {

/// The hash that keys save records, pools, skins and the other registries. It is stored in players' saves,
/// so it can never change. `name` is UTF-8, but it is its UTF-16 code units that are hashed.
constexpr int32_t NameHash(std::string_view name) {
    constexpr uint32_t SEED = 5381;
    constexpr uint32_t MIXER = 1566083941;
    constexpr uint32_t FIRST_SUPPLEMENTARY = 0x10000;

    uint32_t lanes[2] = {SEED, SEED};
    int lane = 0;
    const auto add = [&](uint32_t unit) {
        lanes[lane] = lanes[lane] * 33 ^ unit;
        lane ^= 1;
    };

    for (size_t at = 0; at < name.size() && name[at] != '\0';) {
        uint32_t point = static_cast<uint8_t>(name[at++]);
        int following = point >= 0xF0 ? 3 : point >= 0xE0 ? 2 : point >= 0xC0 ? 1 : 0;
        if (following > 0) point &= 0x3Fu >> following;
        for (; following > 0 && at < name.size(); --following) point = point << 6 | (name[at++] & 0x3F);

        if (point < FIRST_SUPPLEMENTARY) {
            add(point);
        } else {
            add(0xD800 + ((point - FIRST_SUPPLEMENTARY) >> 10));
            add(0xDC00 + (point & 0x3FF));
        }
    }
    return static_cast<int32_t>(lanes[0] + lanes[1] * MIXER);
}

} // namespace Corvane
