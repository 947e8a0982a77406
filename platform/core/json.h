#pragma once

// JSON for plain records. A record lists its fields once, in the order they are written:
//
//     template <class Visitor>
//     void Fields(Visitor& field) {
//         field("amount", amount);
//         field("width", width, Between(1, 12));
//     }
//
// A field may be a bool, number, string, enumeration, vector, optional, string-keyed map, another record
// or one of the types below. Any other type joins in by overloading `ReadJson`, and `WriteJson` if it is
// ever written, in its own namespace.

#include "platform/core/animation_curve.h"
#include "platform/core/enum_names.h"
#include "platform/core/json_reader.h"
#include "platform/core/math.h"

#include <concepts>
#include <optional>
#include <utility>

namespace Platform {

struct FieldReader;
struct FieldWriter;

template <class T>
concept JsonRecord = requires(T& record, FieldReader& visitor) {
    record.Fields(visitor);
};

template <class T>
concept JsonMap = std::same_as<typename T::key_type, std::string> && requires {
    typename T::mapped_type;
};

/// A sprite, a sound or the like, which data refers to by name.
template <class T>
concept NamedAsset = requires(const std::string& name) {
    { T::Load(name) } -> std::convertible_to<const T*>;
};

void ReadJson(const JsonReader& in, bool& value);
void ReadJson(const JsonReader& in, float& value);
void ReadJson(const JsonReader& in, double& value);
void ReadJson(const JsonReader& in, std::string& value);
void ReadJson(const JsonReader& in, JsonValue& value);

/// `[x, y]` or `{"x": ..., "y": ...}`; written in the second form.
void ReadJson(const JsonReader& in, Vector2& value);
void ReadJson(const JsonReader& in, Vector2Int& value);
void ReadJson(const JsonReader& in, Vector3& value);

/// "#RRGGBB" or "#RRGGBBAA".
void ReadJson(const JsonReader& in, Color& value);

/// `{"linear": [[time, value], ...]}`, the same with "smooth", or
/// `{"keys": [[time, value, inTangent, outTangent], ...]}`.
void ReadJson(const JsonReader& in, AnimationCurve& value);

template <std::integral T>
void ReadJson(const JsonReader& in, T& value) {
    constexpr auto max = std::min<uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
    if (in.ExpectInteger(std::numeric_limits<T>::min(), max)) value = static_cast<T>(in.value.integer);
}

/// By name in data, where it has names; as its number in a player's files.
template <class Enum>
requires std::is_enum_v<Enum>
void ReadJson(const JsonReader& in, Enum& value) {
    if constexpr (NamedEnum<Enum>) {
        if (in.IsStrict() || in.value.kind == JsonValue::Kind::String) {
            in.Expect(JsonValue::Kind::String);
            const auto named = ParseEnum<Enum>(in.value.text);
            if (!named) return in.Reject("unknown name \"" + in.value.text + "\"");
            value = *named;
            return;
        }
    }
    auto number = static_cast<std::underlying_type_t<Enum>>(value);
    ReadJson(in, number);
    if constexpr (NamedEnum<Enum>) {
        if (EnumName(static_cast<Enum>(number)).empty())
            return in.Reject(std::to_string(number) + " names no value");
    }
    value = static_cast<Enum>(number);
}

template <NamedAsset T>
void ReadJson(const JsonReader& in, const T*& asset) {
    asset = nullptr;
    in.LoadNamed([&asset](const std::string& name) { asset = T::Load(name); });
}

template <class T>
void ReadJson(const JsonReader& in, std::optional<T>& value) {
    if (in.value.kind == JsonValue::Kind::Null) return value.reset();
    ReadJson(in, value.emplace());
}

template <class T>
void ReadJson(const JsonReader& in, std::vector<T>& list) {
    if (!in.Expect(JsonValue::Kind::Array)) return;
    list.clear();
    for (const JsonValue& item : in.value.items) {
        T element{};
        ReadJson(in.At(item), element);
        list.push_back(std::move(element));
    }
}

template <JsonMap Map>
void ReadJson(const JsonReader& in, Map& map) {
    if (!in.Expect(JsonValue::Kind::Object)) return;
    map.clear();
    for (const JsonValue& member : in.value.items) ReadJson(in.At(member), map[member.name]);
}

/// What a range can apply to: a number, or a list or optional number.
template <class T>
inline constexpr bool RANGED_NUMBERS = std::is_arithmetic_v<T>;
template <class T>
inline constexpr bool RANGED_NUMBERS<std::vector<T>> = std::is_arithmetic_v<T>;
template <class T>
inline constexpr bool RANGED_NUMBERS<std::optional<T>> = std::is_arithmetic_v<T>;
template <class T>
concept RangedNumbers = RANGED_NUMBERS<T>;

struct FieldReader {
    const JsonReader& in;
    std::vector<std::string_view> known;

    /// A member out of `range` is an error in shipped data; in a player's file it is noted, and the field
    /// keeps its default.
    template <class T>
    void operator()(std::string_view name, T& field, std::optional<Range> range = {}) {
        known.push_back(name);
        const JsonValue* member = in.value.Find(name);
        if (!member) return;
        const JsonReader reader = in.At(*member);
        if (!range) return ReadJson(reader, field);
        if constexpr (RangedNumbers<T>) {
            T fallback = field;
            const size_t problems = in.ProblemCount();
            ReadJson(reader, field);
            // A member already refused, for its type, has kept its default and been noted once.
            if (in.ProblemCount() == problems && !reader.CheckRange(*range)) field = std::move(fallback);
        } else {
            ReadJson(reader, field);
            reader.CheckRange(*range);
        }
    }
};

template <JsonRecord T>
void ReadJson(const JsonReader& in, T& record) {
    if (!in.Expect(JsonValue::Kind::Object)) return;
    FieldReader reader{in};
    record.Fields(reader);
    in.CheckMembers(reader.known);
}

void WriteJson(JsonValue& out, bool value);
void WriteJson(JsonValue& out, float value);
void WriteJson(JsonValue& out, double value);
void WriteJson(JsonValue& out, const std::string& value);
void WriteJson(JsonValue& out, Vector2 value);
void WriteJson(JsonValue& out, Vector2Int value);
void WriteJson(JsonValue& out, Vector3 value);
void WriteJson(JsonValue& out, Color value);

/// Would silently be written as a bool.
void WriteJson(JsonValue& out, const void* pointer) = delete;

template <class T>
requires std::integral<T> || std::is_enum_v<T>
void WriteJson(JsonValue& out, T value) {
    out.kind = JsonValue::Kind::Integer;
    out.integer = static_cast<int64_t>(value);
    out.number = static_cast<double>(out.integer);
}

template <class T>
void WriteJson(JsonValue& out, const std::optional<T>& value) {
    if (value) WriteJson(out, *value);
}

template <class T>
void WriteJson(JsonValue& out, const std::vector<T>& list) {
    out.kind = JsonValue::Kind::Array;
    for (const T& element : list) WriteJson(out.items.emplace_back(), element);
}

struct FieldWriter {
    JsonValue& out;

    template <class T>
    void operator()(std::string_view name, const T& field, Range = {}) {
        out.Add(name, {});
        WriteJson(out.items.back(), field);
    }
};

template <JsonMap Map>
void WriteJson(JsonValue& out, const Map& map) {
    out.kind = JsonValue::Kind::Object;
    for (const auto& [name, value] : map) FieldWriter{out}(name, value);
}

template <JsonRecord T>
void WriteJson(JsonValue& out, const T& record) {
    out.kind = JsonValue::Kind::Object;
    FieldWriter writer{out};
    // One `Fields` serves both directions, so it cannot be const; this visitor only reads.
    const_cast<T&>(record).Fields(writer);
}

template <class T>
std::string ToJson(const T& record, JsonStyle style = JsonStyle::Compact) {
    JsonValue tree;
    WriteJson(tree, record);
    return tree.ToText(style);
}

/// Logs one error for each member of a player's record that did not fit and took its default.
void ReportMisfits(std::string_view record, const std::vector<std::string>& problems);

/// Reads a player's record tolerantly into `record`, whose members hold their defaults. Throws a
/// `JsonError` when the text is malformed or is no `T` at all. Each member that does not fit, by its type
/// or by its range, keeps its default, with one error naming `recordName` and the member.
template <class T>
void ReadPlayerRecord(std::string_view text, std::string_view recordName, T& record) {
    std::vector<std::string> problems;
    ReadJson(JsonReader(JsonValue::Parse(text), problems), record);
    ReportMisfits(recordName, problems);
}

template <class T>
T FromJson(std::string_view text, std::string_view recordName) {
    T record{};
    ReadPlayerRecord(text, recordName, record);
    return record;
}

/// The plain tree of a file under data/. Throws a `DataError` when it is missing or malformed.
JsonValue LoadDataTree(std::string_view file);

/// Reads a file under data/ strictly. Omitted members keep their defaults; anything else that does not fit
/// is a `DataError` naming the file, the member and the reason.
template <class T>
T LoadData(std::string_view file) {
    T record{};
    ReadJson(JsonReader(LoadDataTree(file), file), record);
    return record;
}

} // namespace Platform
