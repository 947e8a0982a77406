#pragma once

#include "platform/core/json.h"
#include "platform/scene/prefab.h"

namespace Platform {

/// A template in a data file is the name it was registered under; null and "" stand for none.
inline void ReadJson(const JsonReader& in, Prefab& prefab) {
    if (in.value.kind != JsonValue::Kind::Null && !in.Expect(JsonValue::Kind::String)) return;
    const std::string& name = in.value.text;
    prefab = name.empty() ? Prefab() : Prefabs::Find(name);
    if (!name.empty() && !prefab) in.Reject("there is no template named \"" + name + "\"");
}

} // namespace Platform
