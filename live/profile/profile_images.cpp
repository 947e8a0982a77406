#include "live/profile/profile_images.h"

#include "platform/core/clock.h"
#include "platform/core/launch.h"
#include "platform/core/random.h"

#include <fmt/format.h>

namespace Pellio {
namespace {

/// Seeded from the calendar when the avatars are first asked for in a launch.
struct AvatarChance {
    RandomGenerator generator{static_cast<uint64_t>(Services::Get<Clock>().UnixTicks())};
};

RandomGenerator& Generator() {
    return Launch::State<AvatarChance>().generator;
}

template <size_t N>
int Pick(const std::array<int, N>& ids) {
    return ids[static_cast<size_t>(Generator().Range(0, static_cast<int>(N)))];
}

} // namespace

int ProfileImages::GetRandomMaleProfile() {
    return Pick(MALE_PROFILES);
}

int ProfileImages::GetRandomFemaleProfile() {
    return Pick(FEMALE_PROFILES);
}

std::string ProfileImages::PathOf(int profileId) {
    return fmt::format("{}{}", PROFILE_IMAGE_PATH, profileId);
}

} // namespace Pellio
