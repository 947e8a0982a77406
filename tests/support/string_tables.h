#pragma once

#include "tests/support/stage.h"

#include <map>
#include <string>

namespace Testing {

/// Gives this launch other string tables than the shipped ones: JSON by path under strings/, such as
/// "de/shop.json". It must come before anything is localised.
void UseStringTables(const Stage& stage, const std::map<std::string, std::string>& files);

} // namespace Testing
