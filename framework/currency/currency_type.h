#pragma once

#include "platform/core/enum_names.h"

namespace Corvane {

/// The numbers name save records and text sprites, so they never change.
enum class CurrencyType { Coins };
ENUM_NAMES(CurrencyType, Coins);

} // namespace Corvane
