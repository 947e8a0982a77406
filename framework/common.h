#pragma once

// The vocabulary of everything above the platform layer: its namespaces and its callback types.

#include "platform/core/math.h"

#include <functional>
#include <string>

/// The framework and the game. The inner namespaces are inline: they group, and need no qualifying.
namespace Corvane {

using namespace Platform;

inline namespace Stavoro {}
inline namespace SkinStore {}
inline namespace IAPStore {}

using SimpleCallback = std::function<void()>;
using SimpleBoolCallback = std::function<void(bool)>;
using SimpleIntCallback = std::function<void(int)>;
using SimpleFloatCallback = std::function<void(float)>;
using SimpleStringCallback = std::function<void(const std::string&)>;
using SimpleVector2Callback = std::function<void(Vector2)>;

} // namespace Corvane

/// The studio's own features, built on the same framework.
namespace Pellio {

using namespace Corvane;

inline namespace Map {}
inline namespace Language {}
inline namespace Season {}

} // namespace Pellio
