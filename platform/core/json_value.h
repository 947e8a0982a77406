#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// A text is not JSON, or not the record it should be.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class JsonStyle { Compact, Indented };

/// A plain JSON tree. Objects keep their members in order.
struct JsonValue {
    enum class Kind { Null, Bool, Integer, Real, String, Array, Object };

    Kind kind = Kind::Null;
    bool boolean = false;
    int64_t integer = 0;
    double number = 0; ///< Set for an integer too.
    std::string text;
    std::vector<JsonValue> items; ///< An array's elements or an object's members.
    std::string name;             ///< Set when this value is a member of an object.

    /// Throws a `JsonError` for malformed text, and for nesting deeper than any real record has.
    static JsonValue Parse(std::string_view json);

    /// Reals always have a decimal point, and bytes that are not UTF-8 become replacement marks.
    std::string ToText(JsonStyle style = JsonStyle::Compact) const;

    bool IsNumber() const { return kind == Kind::Integer || kind == Kind::Real; }

    /// The last member of that name; null when there is none or this is not an object.
    const JsonValue* Find(std::string_view member) const;

    void Add(std::string_view member, JsonValue value);
};

} // namespace Platform
