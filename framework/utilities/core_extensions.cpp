/*
 * Implements the helpers for transforms, random values and text. The position setters read the
 * world position, replace one coordinate and write the whole back. The random helpers draw from
 * the game's generator, so each call moves its sequence on and changes what later draws give.
 */
#include "framework/utilities/core_extensions.h"

#include "framework/utilities/collection_extensions.h"

#include <fmt/core.h>

#include <cctype>

namespace Corvane {
inline namespace CoreExtensions {

std::string ToHex(Color color) {
    // Clamping keeps each channel to two digits: 0.2 becomes 51, written 33, and 2 becomes 255,
    // written FF.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b),
                       byte(color.a));
}

void ResetLocal(Transform& transform) {
    transform.SetLocalPosition({});
    transform.SetLocalRotation({});
    transform.SetLocalScale(1);
}

void ResetGlobal(Transform& transform) {
    transform.SetPosition({});
    transform.SetRotation({});
    // Unlike the position and rotation, the scale is reset relative to the parent, so a scaled
    // parent still shows.
    transform.SetLocalScale(1);
}

void SetPositionX(Transform& transform, float x) {
    transform.SetPosition(SetX(transform.Position(), x));
}

void SetPositionY(Transform& transform, float y) {
    transform.SetPosition(SetY(transform.Position(), y));
}

void SetPositionZ(Transform& transform, float z) {
    transform.SetPosition(SetZ(transform.Position(), z));
}

void FlipX(Transform& transform) {
    transform.SetLocalScale(MultX(transform.LocalScale(), -1));
}

void FlipY(Transform& transform) {
    transform.SetLocalScale(MultY(transform.LocalScale(), -1));
}

Transform* TryGetChild(const Transform& transform, int index) {
    return IsInRange(transform.Children(), index) ? &transform.Child(index) : nullptr;
}

float SetRandomSign(float value) {
    return Random().Range(0, 2) == 0 ? value : -value;
}

Vector3 GetRandomPosition(const Bounds& bounds) {
    const auto draw = [] { return Random().Range(-1.0f, 1.0f); };
    // Draws from -1 to 1 times the half sizes cover the whole box. The braces fix the order of the
    // draws as x, y, z, which a seed needs to give the same point everywhere.
    return bounds.center + bounds.extents * Vector3{draw(), draw(), draw()};
}

Vector3 GetRandomPositionAroundObject(const Transform& transform, float minRadius, float maxRadius) {
    const Vector3 direction = AngleAxis(Random().Range(0.0f, 360.0f), Axis::UP) * Axis::FORWARD;
    return transform.Position() + direction * Random().Range(minRadius, maxRadius);
}

std::string AddSpaces(std::string_view text) {
    std::string spaced;
    unsigned char previous = 0;
    // Unsigned, because the character tests are undefined for negative values.
    for (const unsigned char letter : text) {
        // Only a step from lower to upper case gets a space, so "HTTPServer" and "Level2Boss" stay
        // whole.
        if (std::isupper(letter) && std::islower(previous)) spaced += ' ';
        spaced += char(letter);
        previous = letter;
    }
    return spaced;
}

std::string FindStringInsideBrackets(std::string_view text, char open, char close) {
    const size_t start = text.find(open);
    if (start == text.npos) return {};
    // Searching past the opening character lets both brackets be the same one. Pairs are not
    // nested: "(a(b)c)" gives "a(b".
    const size_t end = text.find(close, start + 1);
    return end == text.npos ? std::string() : std::string(text.substr(start + 1, end - start - 1));
}

} // namespace CoreExtensions

std::string UniqueIDUtils::GetUniqueID() {
    // The layout of a version 4 GUID: `x` is any digit, and `y` carries the variant in its top two bits.
    std::string id = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    constexpr std::string_view DIGITS = "0123456789abcdef";
    for (char& place : id) {
        if (place == 'x') place = DIGITS[size_t(Random().Range(0, 16))];
        // Draws 8 to 11, binary 1000 to 1011, so the top two bits are always 10.
        if (place == 'y') place = DIGITS[size_t(Random().Range(8, 12))];
    }
    return id;
}

} // namespace Corvane
