#pragma once

#include "framework/common.h"
#include "platform/core/random.h"

#include <numeric>
#include <utility>
#include <vector>

namespace Corvane {

/// What the standard algorithms lack. Those that draw use the game's generator, in a fixed order, so that a
/// seed gives the same game with every standard library.
inline namespace CoreExtensions {

template <class Collection>
bool IsInRange(const Collection& items, int index) {
    return index >= 0 && index < std::ssize(items);
}

/// The collection must not be empty.
template <class Collection>
auto& GetRandomItem(Collection& items) {
    return items.at(size_t(Random().Range(0, int(items.size()))));
}

/// Any of the elements that the predicate accepts, each equally likely; null when there is none.
template <class Collection, class Predicate>
auto FindRandomOrder(Collection& items, Predicate accepts) -> decltype(&items[0]) {
    std::vector<size_t> untried(items.size());
    std::iota(untried.begin(), untried.end(), 0);
    while (!untried.empty()) {
        const auto drawn = untried.begin() + Random().Range(0, int(untried.size()));
        if (accepts(items[*drawn])) return &items[*drawn];
        untried.erase(drawn);
    }
    return nullptr;
}

template <class Collection>
void Shuffle(Collection& items) {
    for (size_t count = items.size(); count > 1; --count)
        std::swap(items[count - 1], items[size_t(Random().Range(0, int(count)))]);
}

} // namespace CoreExtensions
} // namespace Corvane
