/*
 * Writes out only the ease-in of each family and derives the other two forms from it, so a change
 * to an ease-in changes its ease-out and in-out as well. `Linear` stands alone.
 */
#include "platform/tweening/curves.h"

#include "platform/core/math.h"

namespace Platform::Curves {

float Linear(float p) {
    return p;
}

float QuadIn(float p) {
    return p * p;
}
float QuadOut(float p) {
    return Reversed(QuadIn, p);
}
float QuadInOut(float p) {
    return InThenOut(QuadIn, p);
}

float CubicIn(float p) {
    return p * p * p;
}
float CubicOut(float p) {
    return Reversed(CubicIn, p);
}
float CubicInOut(float p) {
    return InThenOut(CubicIn, p);
}

float QuartIn(float p) {
    return p * p * p * p;
}
float QuartOut(float p) {
    return Reversed(QuartIn, p);
}
float QuartInOut(float p) {
    return InThenOut(QuartIn, p);
}

float QuintIn(float p) {
    return p * p * p * p * p;
}
float QuintOut(float p) {
    return Reversed(QuintIn, p);
}
float QuintInOut(float p) {
    return InThenOut(QuintIn, p);
}

float SineIn(float p) {
    // Runs the sine from -90 degrees up to 0 and lifts it by one: p = 0.5 gives 1 - 0.707, about
    // 0.293.
    return std::sin((p - 1) * PI / 2) + 1;
}
float SineOut(float p) {
    return Reversed(SineIn, p);
}
float SineInOut(float p) {
    return InThenOut(SineIn, p);
}

float CircIn(float p) {
    // A tween's last step may pass the end of the quarter circle.
    return 1 - std::sqrt(std::max(1 - p * p, 0.0f));
}
float CircOut(float p) {
    return Reversed(CircIn, p);
}
float CircInOut(float p) {
    return InThenOut(CircIn, p);
}

float ExpoIn(float p) {
    // The power alone would give 2^-10, about 0.001, at 0. The exact 0 also lets `ExpoOut` end on
    // exactly 1.
    return p == 0 ? 0 : std::exp2(10 * (p - 1));
}
float ExpoOut(float p) {
    return Reversed(ExpoIn, p);
}
float ExpoInOut(float p) {
    return InThenOut(ExpoIn, p);
}

} // namespace Platform::Curves
