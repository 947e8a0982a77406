/*
 * Rebuilds a graphic's quads when they are out of date.
 */
#include "platform/ui/graphic.h"

namespace Platform {

std::span<const Quad> Graphic::Quads() {
    const Rect rect = GetRectTransform().GetRect();
    if (isOutdated || rect != cachedRect || AreQuadsOutdated()) {
        cachedQuads.clear();
        BuildQuads(rect, cachedQuads);
        cachedRect = rect;
        isOutdated = false;
    }
    // Views the cache, so don't hold it across a rebuild.
    return cachedQuads;
}

} // namespace Platform
