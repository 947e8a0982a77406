#pragma once

#include <cstddef>

namespace Platform {

/// What one frame cost.
struct RenderStatistics {
    int drawCalls = 0;
    size_t triangles = 0;

    void CountDraw(size_t drawnTriangles) {
        ++drawCalls;
        triangles += drawnTriangles;
    }
};

} // namespace Platform
