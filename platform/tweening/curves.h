#pragma once

/// The easing curves that the tweening package and the framework's tween engine have in common. Each maps
/// 0 to 0 and 1 to 1, and does not clamp its argument.
namespace Platform::Curves {

using Function = float (*)(float p);

float Linear(float p);

float QuadIn(float p);
float QuadOut(float p);
float QuadInOut(float p);

float CubicIn(float p);
float CubicOut(float p);
float CubicInOut(float p);

float QuartIn(float p);
float QuartOut(float p);
float QuartInOut(float p);

float QuintIn(float p);
float QuintOut(float p);
float QuintInOut(float p);

float SineIn(float p);
float SineOut(float p);
float SineInOut(float p);

float CircIn(float p);
float CircOut(float p);
float CircInOut(float p);

float ExpoIn(float p);
float ExpoOut(float p);
float ExpoInOut(float p);

/// The curve turned end for end: an ease-in becomes its ease-out, and the other way round.
template <class Curve>
float Reversed(Curve curve, float p) {
    return 1 - curve(1 - p);
}

/// An ease-in over the first half, then its ease-out over the second.
template <class Curve>
float InThenOut(Curve easeIn, float p) {
    return p < 0.5f ? easeIn(2 * p) / 2 : 1 - easeIn(2 - 2 * p) / 2;
}

} // namespace Platform::Curves
