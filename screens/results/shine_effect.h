#pragma once

#include "framework/common.h"
#include "platform/scene/component.h"

#include <string>

namespace Pellio {

/// The glow behind a result: it turns slowly and breathes between 0.9 and 1.1 of its size.
class ShineEffect final : public Component {
public:
    float rotationSpeed = 50;
    float scaleSpeed = 1;

    void StartShine();
    void StopShine();
    bool IsAnimating() const { return isAnimating; }

    void EachFrame() override;

private:
    bool isAnimating = false;
};

/// Short coin amounts: 999, 1K, 1.5K, 1.23K, 12.3K, 123K, 2.5M.
class CurrencyHelper {
public:
    static std::string Format(int value);

    /// The suffix of a power of a thousand, or empty past the table.
    static std::string_view GetDigits(int index);
};

} // namespace Pellio
