/*
 * Makes the checks that reading a tree needs and decides what a misfit leads to. Each reader made
 * by `At` points to the one it came from, and `Path` follows that chain to name the place. The
 * checks report through `Reject`, which may return, so those that yield a bool also return false
 * to tell the caller to leave its value alone.
 */
#include "platform/core/json_reader.h"

#include "platform/core/errors.h"

#include <fmt/core.h>

#include <algorithm>

namespace Platform {
namespace {

using Kind = JsonValue::Kind;

const char* Describe(Kind kind) {
    switch (kind) {
    case Kind::Null: break;
    case Kind::Bool: return "true or false";
    case Kind::Integer: return "a whole number";
    case Kind::Real: return "a number";
    case Kind::String: return "a text";
    case Kind::Array: return "a list";
    case Kind::Object: return "an object";
    }
    return "null";
}

} // namespace

// `item` must be an element of this value's own `items` and not a copy, because `Path` works out
// an index from its address.
JsonReader JsonReader::At(const JsonValue& item) const {
    JsonReader child(item, file);
    child.parent = this;
    child.problems = problems;
    return child;
}

void JsonReader::Reject(const std::string& reason) const {
    if (IsStrict()) throw DataError(std::string(file), Path(), reason);
    if (!parent) throw JsonError(reason);
    if (problems) problems->push_back(Path() + ": " + reason);
}

bool JsonReader::Expect(Kind kind) const {
    // A whole number passes where a real is expected, but 3.0 does not pass as a whole number.
    if (value.kind == kind || (kind == Kind::Real && value.IsNumber())) return true;
    Reject(fmt::format("expected {}", Describe(kind)));
    return false;
}

bool JsonReader::ExpectInteger(int64_t min, int64_t max) const {
    if (!Expect(Kind::Integer)) return false;
    if (value.integer >= min && value.integer <= max) return true;
    Reject(fmt::format("{} is not between {} and {}", value.integer, min, max));
    return false;
}

bool JsonReader::CheckRange(Range range) const {
    if (value.kind == Kind::Array) {
        for (const JsonValue& item : value.items)
            if (!At(item).CheckRange(range)) return false;
        return true;
    }
    // Other kinds pass, such as null for an empty optional, since a range says nothing about them.
    if (!value.IsNumber() || (value.number >= range.min && value.number <= range.max)) return true;
    if (range.max == Range().max)
        Reject(fmt::format("{} is less than {}", value.number, range.min));
    else if (range.min == Range().min)
        Reject(fmt::format("{} is more than {}", value.number, range.max));
    else
        Reject(fmt::format("{} is not between {} and {}", value.number, range.min, range.max));
    return false;
}

void JsonReader::CheckMembers(std::span<const std::string_view> known) const {
    if (!IsStrict()) return;
    for (const JsonValue& member : value.items) {
        if (std::ranges::find(known, member.name) == known.end()) At(member).Reject("unknown member");
        // `Find` returns the last member of a name, so with two of them the earlier one differs
        // and is reported.
        if (value.Find(member.name) != &member) At(member).Reject("given twice");
    }
}

void JsonReader::LoadNamed(const std::function<void(const std::string&)>& load) const {
    if (value.kind == Kind::Null || !Expect(Kind::String) || value.text.empty()) return;
    try {
        load(value.text);
    } catch (const DataError& error) {
        Reject(error.what());
    }
}

std::string JsonReader::Path() const {
    if (!parent) return {};
    const std::string outer = parent->Path();
    // The distance from the first element is the index, so the width of the third row reads
    // "rows[2].width".
    if (parent->value.kind == Kind::Array)
        return fmt::format("{}[{}]", outer, &value - parent->value.items.data());
    return outer.empty() ? value.name : outer + "." + value.name;
}

} // namespace Platform
