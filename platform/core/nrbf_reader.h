#pragma once

// The stream is taken to be hostile. Nothing is allocated on the word of a length: memory grows only as
// bytes are consumed, runs of nulls are counted rather than stored, and strings and classes are shared.
// Objects refer to each other by id and the reader never follows one, so a cycle costs nothing.

#include "platform/core/nrbf.h"

#include <map>
#include <memory>
#include <string_view>

namespace Platform::Nrbf {

/// A primitive's bits, or else a reference: an object's id, 0 for null.
struct Value {
    PrimitiveType primitive = PrimitiveType::None;
    uint64_t bits = 0;
};

struct Object {
    enum class Kind { Instance, Array, String };

    Kind kind = Kind::Instance;
    std::shared_ptr<const ClassInfo> info; ///< For an array, the name of its elements' class.
    std::shared_ptr<const std::string> text;
    std::vector<Value> values; ///< An instance's members, or those elements of an array that are not null.
    size_t length = 0;         ///< An array's, nulls included.

    /// Both throw a `FormatError` when there is no such member of that type.
    const Value& Get(std::string_view member) const;
    uint64_t Primitive(std::string_view member, PrimitiveType type) const;
};

/// The objects of one stream. Every reference in it leads to one of them.
struct Graph {
    Value root;
    std::map<int32_t, Object> objects;

    /// Throws a `FormatError` for anything but a whole, well-formed stream.
    static Graph Read(std::string_view stream);

    /// Null for a null reference. Throws a `FormatError` when the value is anything but that kind of object.
    const Object* Follow(const Value& reference, Object::Kind kind) const;
};

} // namespace Platform::Nrbf
