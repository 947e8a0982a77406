/*
 * Animates the glow behind a result and shortens coin amounts for display. StartShine and
 * StopShine flip a flag, and StopShine also restores the size; EachFrame does the moving while the
 * flag is set. Format divides by a thousand until the number is small enough and takes the suffix
 * from GetDigits.
 */
#include "screens/results/shine_effect.h"

#include "platform/core/clock.h"
#include "platform/scene/transform.h"

#include <array>
#include <cmath>
#include <fmt/format.h>

namespace Pellio {
namespace {

constexpr float BASE_SCALE = 0.9f;
constexpr float BREATH = 0.2f;
constexpr float BREATH_PERIOD = 0.4f;

constexpr std::array<std::string_view, 6> DIGITS = {"", "K", "M", "B", "T", "Qa"};

/// `value` with `digits` decimals, less its trailing zeros and a bare separator.
std::string Trimmed(double value, int digits) {
    // Needs at least one decimal, so that the stripping ends at the separator: 12.0 becomes "12".
    std::string text = fmt::format("{:.{}f}", value, digits);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

} // namespace

void ShineEffect::StartShine() {
    isAnimating = true;
}

void ShineEffect::StopShine() {
    isAnimating = false;
    GetTransform().SetLocalScale(1);
}

void ShineEffect::EachFrame() {
    if (!isAnimating) return;
    Transform& transform = GetTransform();
    transform.SetLocalRotation(transform.LocalRotation() * Euler(0, 0, rotationSpeed * Time::DeltaTime()));
    const float t = static_cast<float>(Time::GameTime()) * scaleSpeed;
    // A triangle wave from 0 to 0.2. At t = 0.1 the distance from the middle is 0.1, so breath is
    // 0.1 and the scale 1.0.
    const float breath = BREATH - std::abs(std::fmod(t, BREATH_PERIOD) - BREATH_PERIOD / 2);
    const float scale = BASE_SCALE + breath;
    transform.SetLocalScale({scale, scale, 1});
}

std::string CurrencyHelper::Format(int value) {
    if (value < 1000) return std::to_string(value);
    double quotient = value;
    int index = 0;
    while (quotient >= 1000) {
        quotient /= 1000;
        ++index;
    }
    const std::string_view suffix = GetDigits(index);
    // Cut, not rounded, so 999999 reads 999K and never 1000K.
    if (quotient >= 100) return fmt::format("{}{}", static_cast<int>(quotient), suffix);
    if (quotient >= 10) return fmt::format("{}{}", Trimmed(quotient, 1), suffix);
    return fmt::format("{}{}", Trimmed(quotient, 2), suffix);
}

std::string_view CurrencyHelper::GetDigits(int index) {
    if (index < 0 || index >= static_cast<int>(DIGITS.size())) return {};
    return DIGITS[static_cast<size_t>(index)];
}

} // namespace Pellio
