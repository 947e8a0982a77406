#pragma once

#include "framework/common.h"
#include "platform/core/random.h"
#include "platform/scene/prefab.h"

#include <optional>
#include <vector>

namespace Corvane {

template <class Entry>
int TotalWeightOf(const std::vector<Entry>& entries) {
    int total = 0;
    for (const Entry& entry : entries) total += entry.weight;
    return total;
}

/// The index of an entry, each as likely as its `weight`; nothing when the weights add up to 0 or less.
template <class Entry>
std::optional<size_t> DrawByWeight(const std::vector<Entry>& entries) {
    const int total = TotalWeightOf(entries);
    if (total <= 0) return std::nullopt;

    const int drawn = Random().Range(1, total + 1);
    size_t index = 0;
    for (int sum = entries[0].weight; sum < drawn; sum += entries[index].weight) ++index;
    return index;
}

template <class T>
struct WeightedList {
    struct WeightedItem {
        int weight = 0;
        T item{};
    };

    std::vector<WeightedItem> items;

    int TotalWeight() const { return TotalWeightOf(items); }

    /// Null when no item has any weight.
    const T* GetRandomItem() const {
        const auto index = DrawByWeight(items);
        return index ? &items[*index].item : nullptr;
    }
};

using PrefabsWeightedList = WeightedList<Prefab>;

} // namespace Corvane
