#pragma once

// Pairs of one type, mostly a minimum and a maximum in authored settings. Arithmetic is member by member,
// and dividing by zero throws `std::domain_error`.

#include "framework/common.h"

#include <stdexcept>

namespace Corvane {

/// What the numeric pairs share. `Self` is the pair's own type.
template <class Self, class T>
struct Duo {
    T firstValue{};
    T secondValue{};

    constexpr Duo() = default;
    constexpr Duo(T firstValue, T secondValue) : firstValue(firstValue), secondValue(secondValue) {}

    T Clamp(T value) const { return glm::min(glm::max(value, firstValue), secondValue); }
    bool operator==(const Duo&) const = default;

    friend Self operator*(const Self& a, const Self& b) {
        return {a.firstValue * b.firstValue, a.secondValue * b.secondValue};
    }
    friend Self operator/(const Self& a, const Self& b) {
        return {a.firstValue / Divisor(b.firstValue), a.secondValue / Divisor(b.secondValue)};
    }

    /// Whole numbers are truncated toward zero.
    friend Self operator*(const Self& a, float factor) {
        return {T(a.firstValue * factor), T(a.secondValue * factor)};
    }
    friend Self operator/(const Self& a, float divisor) {
        return {T(a.firstValue / Divisor(divisor)), T(a.secondValue / divisor)};
    }

private:
    template <class Number>
    static Number Divisor(Number value) {
        if (value == 0) throw std::domain_error("Division of a pair by zero");
        return value;
    }
    static Vector3 Divisor(Vector3 value) { return {Divisor(value.x), Divisor(value.y), Divisor(value.z)}; }
};

struct DuoFloat : Duo<DuoFloat, float> {
    using Duo::Duo;
    explicit DuoFloat(float both) : Duo(both, both) {}
    explicit DuoFloat(Vector2 values) : Duo(values.x, values.y) {}

    static DuoFloat One() { return {1, 1}; }
    static DuoFloat Zero() { return {0, 0}; }
    static DuoFloat ZeroOne() { return {0, 1}; }
    static DuoFloat OneZero() { return {1, 0}; }
    static DuoFloat MinusOneOne() { return {-1, 1}; }
    static DuoFloat XZ(Vector3 v) { return {v.x, v.z}; }

    static DuoFloat Lerp(DuoFloat a, DuoFloat b, float t) { return Platform::Lerp(a, b, t); }

    /// Carries a value over from one range to another, without clamping.
    static float Remap(float value, DuoFloat inMinMax, DuoFloat outMinMax);
    static DuoFloat Remap(DuoFloat value, DuoFloat inMinMax, DuoFloat outMinMax);

    float Random() const;
    float Lerp(float t) const { return Platform::Lerp(firstValue, secondValue, t); }
    float Min() const { return std::min(firstValue, secondValue); }
    float Max() const { return std::max(firstValue, secondValue); }
    std::string ToString() const;

    /// Swizzles: `x` is the first value, `y` the second, and each `r` a new random value between them.
    float x() const { return firstValue; }
    float y() const { return secondValue; }
    float r() const { return Random(); }
    Vector2 xy() const { return {x(), y()}; }
    Vector2 yx() const { return {y(), x()}; }
    Vector2 rr() const { return {r(), r()}; }
    Vector3 x0y() const { return {x(), 0, y()}; }
    Vector3 y0x() const { return {y(), 0, x()}; }
    Vector3 rrr() const { return {r(), r(), r()}; }
    Vector3 r0r() const { return {r(), 0, r()}; }

    explicit operator Vector2() const { return xy(); }
    float operator[](int index) const;
    DuoFloat operator-() const { return {-x(), -y()}; }
    DuoFloat operator+(DuoFloat other) const { return {x() + other.x(), y() + other.y()}; }
    DuoFloat operator-(DuoFloat other) const { return *this + -other; }
};

struct DuoInt : Duo<DuoInt, int> {
    using Duo::Duo;
    explicit DuoInt(Vector2Int values) : Duo(values.x, values.y) {}

    /// Both ends are included.
    int Random() const;
    int Lerp(float t) const { return Clamp(RoundToInt(ToDuoFloat().Lerp(t))); }
    DuoFloat ToDuoFloat() const { return {float(firstValue), float(secondValue)}; }
    std::string ToString() const;

    explicit operator Vector2Int() const { return {firstValue, secondValue}; }
};

struct DuoDouble : Duo<DuoDouble, double> {
    using Duo::Duo;

    double Random() const;
    std::string ToString() const;
};

struct DuoVector3 : Duo<DuoVector3, Vector3> {
    using Duo::Duo;

    /// Each axis is drawn by itself.
    Vector3 Random() const;
    std::string ToString() const;
};

struct DuoColor {
    Color firstValue;
    Color secondValue;

    Color Lerp(float state) const { return Platform::Lerp(firstValue, secondValue, state); }
    Color RandomBetween() const;
};

inline namespace DuoTypesExtensions {

/// Unlike `DuoInt::Random`, this never gives the second value.
int Range(DuoInt range);
float Range(DuoFloat range);

} // namespace DuoTypesExtensions
} // namespace Corvane
