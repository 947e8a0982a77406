/*
 * Turns nodes of a parsed tree into plain values, vectors, colours and curves, and most of these
 * back into nodes. The templates in the header take records and containers apart and come down to
 * these overloads for their leaves. A reading overload checks the shape through its `JsonReader`,
 * which throws or merely notes a misfit. As a noted misfit returns normally, the code after a
 * rejection must still work on what it has.
 */
#include "platform/core/json.h"

#include "platform/core/errors.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"

#include <fmt/core.h>

#include <charconv>

namespace Platform {
namespace {

using Kind = JsonValue::Kind;

constexpr std::string_view AXES[] = {"x", "y", "z"};

// The object form goes through `FieldReader`, so an omitted axis keeps the value it had. A scalar
// has no items and so ends in the rejection.
template <class Vector>
void ReadVector(const JsonReader& in, Vector& vector) {
    constexpr int size = Vector::length();
    if (in.value.kind == Kind::Object) {
        FieldReader field{in};
        for (int axis = 0; axis < size; ++axis) field(AXES[axis], vector[axis]);
        in.CheckMembers(field.known);
    } else if (in.value.items.size() == size) {
        for (int axis = 0; axis < size; ++axis) ReadJson(in.At(in.value.items[axis]), vector[axis]);
    } else {
        in.Reject(fmt::format("expected a list of {} numbers", size));
    }
}

template <class Vector>
void WriteVector(JsonValue& out, Vector vector) {
    out.kind = Kind::Object;
    for (int axis = 0; axis < Vector::length(); ++axis) FieldWriter{out}(AXES[axis], vector[axis]);
}

std::vector<Keyframe> ReadKeys(const JsonReader& in, size_t numbersPerKey) {
    std::vector<Keyframe> keys;
    if (!in.Expect(Kind::Array)) return keys;
    for (const JsonValue& item : in.value.items) {
        const JsonReader key = in.At(item);
        std::vector<float> numbers;
        ReadJson(key, numbers);
        if (numbers.size() != numbersPerKey) key.Reject(fmt::format("expected {} numbers", numbersPerKey));
        // Gives two-number keys zero tangents. It also keeps the four reads below in bounds when a
        // tolerant reader has only noted a wrong count.
        numbers.resize(4);
        // Times must strictly rise, so a repeated time is refused as well.
        if (!keys.empty() && numbers[0] <= keys.back().time) key.Reject("the keys are not in time order");
        keys.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
    }
    return keys;
}

} // namespace

void ReadJson(const JsonReader& in, bool& value) {
    if (in.Expect(Kind::Bool)) value = in.value.boolean;
}

// 1e39 fits a double but turns infinite as a float, so it is refused and `value` stays as it was.
void ReadJson(const JsonReader& in, float& value) {
    if (!in.Expect(Kind::Real)) return;
    const auto narrowed = static_cast<float>(in.value.number);
    if (std::isinf(narrowed)) return in.Reject("the number is too large");
    value = narrowed;
}

void ReadJson(const JsonReader& in, double& value) {
    if (in.Expect(Kind::Real)) value = in.value.number;
}

void ReadJson(const JsonReader& in, std::string& value) {
    if (in.Expect(Kind::String)) value = in.value.text;
}

void ReadJson(const JsonReader& in, JsonValue& value) {
    value = in.value;
}

void ReadJson(const JsonReader& in, Vector2& value) {
    ReadVector(in, value);
}

void ReadJson(const JsonReader& in, Vector2Int& value) {
    ReadVector(in, value);
}

void ReadJson(const JsonReader& in, Vector3& value) {
    ReadVector(in, value);
}

// The kind needs no check of its own: any value but a string has an empty text, which fails the
// test of the shape.
void ReadJson(const JsonReader& in, Color& value) {
    const std::string& text = in.value.text;
    const bool hasAlpha = text.size() == std::string_view("#RRGGBBAA").size();
    const bool hasShape =
        text.starts_with('#') && (hasAlpha || text.size() == std::string_view("#RRGGBB").size());
    const char* end = text.data() + text.size();
    uint32_t digits = 0;
    // `from_chars` stops at the first character that is no hexadecimal digit, so "#12G456" stops
    // short of `end` and is refused.
    if (!hasShape || std::from_chars(text.data() + 1, end, digits, 16).ptr != end)
        return in.Reject("expected a colour, \"#RRGGBB\" or \"#RRGGBBAA\"");
    // For "#FF800080" the shift leaves 0xFF8000 as the colour, and the low byte 0x80 gives an
    // alpha of 128 / 255, about 0.5.
    value = hasAlpha ? Color::Hex(digits >> 8, float(digits & 0xFF) / 255) : Color::Hex(digits);
}

void ReadJson(const JsonReader& in, AnimationCurve& value) {
    // Just one member may be present, so an object that gives two forms is refused. The sole
    // element of a list has no name and matches no form.
    const JsonValue* keys = in.value.items.size() == 1 ? &in.value.items.front() : nullptr;
    const std::string form = keys ? keys->name : "";
    if (form == "linear")
        value = AnimationCurve::Linear(ReadKeys(in.At(*keys), 2));
    else if (form == "smooth")
        value = AnimationCurve::Smooth(ReadKeys(in.At(*keys), 2));
    else if (form == "keys")
        value.keys = ReadKeys(in.At(*keys), 4);
    else
        in.Reject(R"(expected a curve: an object with one of "linear", "smooth" and "keys")");
}

void WriteJson(JsonValue& out, bool value) {
    out.kind = Kind::Bool;
    out.boolean = value;
}

void WriteJson(JsonValue& out, float value) {
    // By way of its shortest text, so that 0.1f is not written as 0.10000000149011612.
    const std::string shortest = fmt::format("{}", value);
    double widened = value;
    std::from_chars(shortest.data(), shortest.data() + shortest.size(), widened);
    WriteJson(out, widened);
}

void WriteJson(JsonValue& out, double value) {
    out.kind = Kind::Real;
    out.number = value;
}

void WriteJson(JsonValue& out, const std::string& value) {
    out.kind = Kind::String;
    out.text = value;
}

void WriteJson(JsonValue& out, Vector2 value) {
    WriteVector(out, value);
}

void WriteJson(JsonValue& out, Vector2Int value) {
    WriteVector(out, value);
}

void WriteJson(JsonValue& out, Vector3 value) {
    WriteVector(out, value);
}

void WriteJson(JsonValue& out, Color value) {
    std::string text = "#";
    // Clamping holds each channel to two digits: 1.5 gives FF and -0.2 gives 00. Alpha is written
    // even when it is 1, so the text has the eight-digit form.
    for (const float channel : {value.r, value.g, value.b, value.a})
        text += fmt::format("{:02X}", RoundToInt(Clamp01(channel) * 255));
    WriteJson(out, text);
}

void ReportMisfits(std::string_view record, const std::vector<std::string>& problems) {
    for (const std::string& problem : problems) Log::Error("{}: {}; it takes its default", record, problem);
}

JsonValue LoadDataTree(std::string_view file) {
    try {
        return JsonValue::Parse(Resources::Read(file));
    } catch (const JsonError& error) {
        // A `JsonError` does not know which file it came from, so the name is added here. The
        // member is left empty because the text as a whole failed to parse.
        throw DataError(std::string(file), "", error.what());
    }
}

} // namespace Platform
