/*
 * Draws random values from the pairs, remaps between ranges and prints pairs as text. The draws go
 * through the platform's generator, while the text of fractional pairs goes through one rounding
 * helper, so they all show one decimal.
 */
#include "framework/utilities/duo_types.h"

#include "platform/core/random.h"

#include <fmt/core.h>

namespace Corvane {
namespace {

/// One decimal, a half going away from zero.
std::string Decimal(double value) {
    // Rounded first because fmt alone takes an exact half to the even digit: 0.25 becomes 0.3
    // here, not 0.2.
    return fmt::format("{:.1f}", std::round(value * 10) / 10);
}

std::string Decimals(Vector3 v) {
    return fmt::format("({}, {}, {})", Decimal(v.x), Decimal(v.y), Decimal(v.z));
}

} // namespace

float DuoFloat::Remap(float value, DuoFloat inMinMax, DuoFloat outMinMax) {
    // The ends of `inMinMax` must differ, as their difference is the divisor. Going from (0, 10)
    // to (100, 200), 15 gives 100 + 15 * 100 / 10 = 250.
    return outMinMax.x() +
           (value - inMinMax.x()) * (outMinMax.y() - outMinMax.x()) / (inMinMax.y() - inMinMax.x());
}

DuoFloat DuoFloat::Remap(DuoFloat value, DuoFloat inMinMax, DuoFloat outMinMax) {
    return {Remap(value.x(), inMinMax, outMinMax), Remap(value.y(), inMinMax, outMinMax)};
}

float DuoFloat::Random() const {
    return Platform::Random().Range(firstValue, secondValue);
}

std::string DuoFloat::ToString() const {
    return DuoDouble(firstValue, secondValue).ToString();
}

float DuoFloat::operator[](int index) const {
    if (index != 0 && index != 1) throw std::out_of_range("A pair has the indices 0 and 1");
    return index == 0 ? firstValue : secondValue;
}

int DuoInt::Random() const {
    // The integer `Range` leaves out its upper end, hence the + 1: (1, 3) can give 1, 2 or 3.
    return Platform::Random().Range(firstValue, secondValue + 1);
}

std::string DuoInt::ToString() const {
    return fmt::format("({}, {})", firstValue, secondValue);
}

double DuoDouble::Random() const {
    return firstValue + (secondValue - firstValue) * Platform::Random().DoubleValue();
}

std::string DuoDouble::ToString() const {
    return fmt::format("({}, {})", Decimal(firstValue), Decimal(secondValue));
}

Vector3 DuoVector3::Random() const {
    const auto draw = [this](int axis) {
        return Platform::Random().Range(firstValue[axis], secondValue[axis]);
    };
    // Braces evaluate left to right, which fixes the order of the draws as X, Y, Z.
    return {draw(0), draw(1), draw(2)};
}

std::string DuoVector3::ToString() const {
    return fmt::format("[{}, {}]", Decimals(firstValue), Decimals(secondValue));
}

Color DuoColor::RandomBetween() const {
    // One draw serves the whole colour, so the result is a blend of the two and not a mix of
    // separately drawn channels.
    return Lerp(Random().Value());
}

int DuoTypesExtensions::Range(DuoInt range) {
    return Random().Range(range.firstValue, range.secondValue);
}

float DuoTypesExtensions::Range(DuoFloat range) {
    return range.Random();
}

} // namespace Corvane
