#pragma once

#include "platform/core/math.h"

#include <optional>
#include <vector>

namespace Platform {

enum class ShapeKind { Box, Sphere, Capsule, Cylinder, Torus, Lathe, Extrusion, Disc, Quad };

/// One primitive of a model, centred on its position with its axis along Y. See docs/models.md.
struct Shape {
    ShapeKind shape = ShapeKind::Box;
    Vector3 size{1};
    Vector3 position;
    Vector3 rotation;

    float radius = 0;            ///< How much the edges are rounded.
    float taper = 1;             ///< A cylinder's top as a fraction of its bottom.
    std::vector<Vector2> points; ///< A lathe's profile or an extrusion's polygon.
    int segments = 10;           ///< Around the axis.
    int detail = 2;              ///< Steps in each quarter turn of a rounding.
    bool bottom = true;          ///< False leaves out the faces that look down.

    /// Without one, or with `tinted`, the shape takes the material's colour.
    std::optional<Color> color;
    bool tinted = false;
    bool outline = true;

    /// Each further copy is moved by `step` and turned by `turn` about the part's origin.
    int repeat = 1;
    Vector3 step;
    Vector3 turn;
    bool mirrorX = false;
};

} // namespace Platform
