/*
 * Parses text into a `JsonValue` tree and writes such a tree as text, with the JSON library doing
 * the syntax. For reading, `TreeBuilder` receives the values as events in text order and hangs
 * each on the innermost open container, so no library tree is built. For writing, `Convert` makes
 * a library tree first. Members stay in a list in their order, duplicates included, and both
 * `Find` and `Convert` let the last of a name win.
 */
#include "platform/core/json_value.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <utility>

namespace Platform {
namespace {

using Json = nlohmann::ordered_json;
using Kind = JsonValue::Kind;

constexpr size_t MAX_DEPTH = 64;
constexpr int INDENT = 4;

class TreeBuilder final : public nlohmann::json_sax<Json> {
public:
    JsonValue root;

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add({.kind = Kind::Bool, .boolean = value}); }
    bool number_integer(int64_t value) override {
        return Add({.kind = Kind::Integer, .integer = value, .number = double(value)});
    }
    bool number_unsigned(uint64_t value) override {
        const bool fits = value <= uint64_t(std::numeric_limits<int64_t>::max());
        // A number above the int64_t maximum becomes a real, which may round it, and
        // `ExpectInteger` then refuses it.
        return fits ? number_integer(int64_t(value)) : number_float(double(value), {});
    }
    bool number_float(double value, const std::string&) override {
        return Add({.kind = Kind::Real, .number = value});
    }
    bool string(std::string& value) override { return Add({.kind = Kind::String, .text = value}); }
    bool binary(Json::binary_t&) override { return null(); }
    bool start_object(size_t) override { return Open(Kind::Object); }
    bool start_array(size_t) override { return Open(Kind::Array); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& name) override {
        nextName = name;
        return true;
    }

    bool parse_error(size_t, const std::string&, const Json::exception& error) override {
        // The message starts with the library's own error code, in brackets.
        const std::string message = error.what();
        // If the message has no space, npos + 1 wraps to 0 and the whole message is kept.
        throw JsonError(message.substr(message.find(' ') + 1));
    }

private:
    bool Add(JsonValue value) {
        // Taking the name also clears it, so the elements of a list do not inherit the name of the
        // list.
        value.name = std::exchange(nextName, {});
        (open.empty() ? root : open.back()->items.emplace_back()) = std::move(value);
        return true;
    }

    bool Open(Kind kind) {
        // 64 containers may be open at once and the 65th is refused. This also bounds the
        // recursion of `Convert` over a parsed tree.
        if (open.size() >= MAX_DEPTH) throw JsonError("the values are nested too deeply");
        Add({.kind = kind});
        // The pointer stays valid while it is on the stack: the parent's `items` cannot grow, and
        // so cannot move, until this container is closed.
        open.push_back(open.empty() ? &root : &open.back()->items.back());
        return true;
    }

    bool Close() {
        open.pop_back();
        return true;
    }

    std::vector<JsonValue*> open;
    std::string nextName;
};

Json Convert(const JsonValue& value) {
    Json converted;
    switch (value.kind) {
    case Kind::Null: break;
    case Kind::Bool: return value.boolean;
    case Kind::Integer: return value.integer;
    case Kind::Real: return value.number;
    case Kind::String: return value.text;
    case Kind::Array:
        converted = Json::array();
        for (const JsonValue& item : value.items) converted.push_back(Convert(item));
        break;
    case Kind::Object:
        converted = Json::object();
        for (const JsonValue& member : value.items) converted[member.name] = Convert(member);
        break;
    }
    return converted;
}

} // namespace

JsonValue JsonValue::Parse(std::string_view json) {
    TreeBuilder builder;
    // The returned flag needs no check, because `parse_error` throws and the other handlers return
    // true.
    Json::sax_parse(json, &builder);
    return std::move(builder.root);
}

std::string JsonValue::ToText(JsonStyle style) const {
    const int indent = style == JsonStyle::Indented ? INDENT : -1;
    // Invalid UTF-8 is replaced where the library would otherwise throw. A NaN or an infinity
    // comes out as null.
    return Convert(*this).dump(indent, ' ', false, Json::error_handler_t::replace);
}

const JsonValue* JsonValue::Find(std::string_view member) const {
    if (kind != Kind::Object) return nullptr;
    for (auto item = items.rbegin(); item != items.rend(); ++item)
        if (item->name == member) return &*item;
    return nullptr;
}

// Neither sets the kind nor looks for an equal name. The caller makes this an object, or `Find`
// will not see the member.
void JsonValue::Add(std::string_view member, JsonValue value) {
    value.name = member;
    items.push_back(std::move(value));
}

} // namespace Platform
