#pragma once

#include "framework/common.h"
#include "platform/core/enum_names.h"
#include "platform/core/random.h"

#include <algorithm>
#include <ranges>

#include <numeric>
#include <utility>
#include <vector>

namespace Corvane {

/// What the standard algorithms lack. Those that draw use the game's generator, in a fixed order, so that a
/// seed gives the same game with every standard library.
inline namespace CoreExtensions {

/// True for a missing collection too.
template <class Collection>
bool IsNullOrEmpty(const Collection* items) {
    return !items || std::empty(*items);
}

template <class Collection>
bool IsInRange(const Collection& items, int index) {
    return index >= 0 && index < std::ssize(items);
}

/// The first element that the predicate accepts, or else a default one.
template <class Collection, class Predicate>
auto Find(const Collection& items, Predicate accepts) {
    using Element = std::ranges::range_value_t<Collection>;
    const auto found = std::ranges::find_if(items, accepts);
    return found == std::ranges::end(items) ? Element{} : *found;
}

template <class Collection, class Selector>
int Sum(const Collection& items, Selector selector) {
    int sum = 0;
    for (const auto& item : items) sum += selector(item);
    return sum;
}

template <class Dictionary, class Action>
void ForEachValue(Dictionary& dictionary, Action action) {
    for (auto& entry : dictionary) action(entry.second);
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

namespace EnumUtils {

/// Every value of the enumeration, in ascending order.
template <NamedEnum Enum>
constexpr auto GetEnumArray() {
    auto values = EnumValues<Enum>();
    std::ranges::sort(values);
    return values;
}

} // namespace EnumUtils
} // namespace Corvane
