#pragma once

#include "framework/common.h"

#include <array>
#include <string>
#include <string_view>

namespace Pellio {

struct ProfileImageConstants {
    /// The avatar sprites are this folder followed by the id in decimal.
    static constexpr std::string_view PROFILE_BASE_PATH = "avatars/";
    static constexpr int TOTAL_IMAGE_COUNT = 19;
};

/// The avatars, in two lists that together hold every id once.
class ProfileImages {
public:
    static constexpr std::string_view PROFILE_IMAGE_PATH = ProfileImageConstants::PROFILE_BASE_PATH;
    static constexpr std::array MALE_PROFILES{1, 4, 5, 6, 7, 8, 15, 16, 17, 18, 19};
    static constexpr std::array FEMALE_PROFILES{2, 3, 9, 10, 11, 12, 13, 14};

    static int GetRandomMaleProfile();
    static int GetRandomFemaleProfile();

    /// The sprite name of an avatar id.
    static std::string PathOf(int profileId);
};

} // namespace Pellio
