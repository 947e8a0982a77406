#pragma once

#include "framework/common.h"

#include <map>
#include <vector>

namespace Pellio {

/// A dictionary as two parallel lists, which is how JSON can hold one whose keys are not strings.
template <class TKey, class TValue>
struct Serialization {
    std::vector<TKey> keys;
    std::vector<TValue> values;

    Serialization() = default;
    explicit Serialization(const std::map<TKey, TValue>& dictionary) {
        for (const auto& [key, value] : dictionary) {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    /// Entries without a partner are dropped, and a repeated key takes the later value.
    std::map<TKey, TValue> ToDictionary() const {
        std::map<TKey, TValue> dictionary;
        for (size_t i = 0; i < std::min(keys.size(), values.size()); ++i) dictionary[keys[i]] = values[i];
        return dictionary;
    }

    template <class Visitor>
    void Fields(Visitor& field) {
        field("keys", keys);
        field("values", values);
    }
};

} // namespace Pellio
