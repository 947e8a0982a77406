#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace LevelAuthoring {

/// Seeded chance that falls the same way on every machine, which the standard distributions do not promise.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state{seed} {}

    /// From 0 to bound - 1.
    int Below(std::size_t bound) {
        state = state * MULTIPLIER + INCREMENT;
        return static_cast<int>((state >> 32) * bound >> 32);
    }

    /// Both ends included.
    int Between(int low, int high) { return low + Below(high - low + 1); }
    bool Percent(int chance) { return Below(100) < chance; }

    template <typename T>
    const T& Pick(const std::vector<T>& items) {
        return items[Below(items.size())];
    }

    template <typename T>
    void Shuffle(std::vector<T>& items) {
        for (std::size_t left = items.size(); left > 1; --left)
            std::swap(items[left - 1], items[Below(left)]);
    }

private:
    /// A full-period congruential generator; only its high half is used.
    static constexpr std::uint64_t MULTIPLIER = 6364136223846793005;
    static constexpr std::uint64_t INCREMENT = 1442695040888963407;

    std::uint64_t state;
};

} // namespace LevelAuthoring
