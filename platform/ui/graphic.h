#pragma once

#include "platform/scene/draw_list.h"
#include "platform/ui/rect_transform.h"

#include <span>
#include <vector>

namespace Platform {

/// Something that a canvas draws and that can take a press; one to an object. Its quads are kept from
/// frame to frame and rebuilt only when its rectangle changes or it says that they are out of date.
class Graphic : public UIComponent {
public:
    /// Multiplies the colours of the quads, so changing it rebuilds nothing.
    Color color;
    bool raycastTarget = true;

    /// The size that layouts give it when they can. The width is settled before the height is asked for.
    /// Layouts ask every frame, so keep the answers at hand.
    virtual float PreferredWidth() const { return 0; }
    virtual float PreferredHeight() const { return 0; }

    /// What the canvas multiplies the quads by.
    virtual Color Tint() const { return color; }

    /// Up to date, in local space.
    std::span<const Quad> Quads();

protected:
    /// Appends to the emptied list what fills `rect`, from back to front.
    virtual void BuildQuads(const Rect& rect, std::vector<Quad>& quads) = 0;

    /// Asked before each use of the quads, for a graphic that watches its own public fields.
    virtual bool AreQuadsOutdated() const { return false; }
    void MarkQuadsOutdated() { isOutdated = true; }

private:
    std::vector<Quad> cachedQuads;
    Rect cachedRect;
    bool isOutdated = true;
};

} // namespace Platform
