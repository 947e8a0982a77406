#pragma once

#include "platform/scene/models/shape.h"
#include "platform/scene/models/sweep.h"

namespace Platform {

/// The shape's surface at its size, about the origin and uncoloured.
Geometry GeometryOf(const Shape& shape);

} // namespace Platform
