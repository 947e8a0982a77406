#pragma once

#include "framework/common.h"
#include "platform/core/json.h"

namespace Corvane {

/// A record of the save file. It lists its stored fields in `Fields` (see "platform/core/json.h"), and
/// its default values are those of a new player.
class ISaveObject {
public:
    virtual ~ISaveObject() = default;

    /// Runs on the main thread just before the record becomes JSON, to copy in state that lives elsewhere.
    virtual void Flush() {}
};

/// The record of an owner that stores one value.
template <class T>
struct SimpleSave final : ISaveObject {
    T value{};

    template <class Visitor>
    void Fields(Visitor& field) {
        field("value", value);
    }
};

using SimpleBoolSave = SimpleSave<bool>;
using SimpleIntSave = SimpleSave<int32_t>;
using SimpleFloatSave = SimpleSave<float>;
using SimpleLongSave = SimpleSave<int64_t>;
using SimpleStringSave = SimpleSave<std::string>;

} // namespace Corvane
