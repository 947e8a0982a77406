#pragma once

#include "platform/scene/sprite.h"
#include "platform/ui/graphic.h"

#include <memory>

namespace Platform {

enum class ImageType {
    Simple,
    Sliced, ///< The sprite's borders keep their size; they shrink together when the rectangle is too small.
    Filled, ///< Only `fillAmount` of it shows. A straight fill slices a sprite that has borders.
};

enum class FillMethod {
    LeftToRight,
    RightToLeft,
    BottomToTop,
    TopToBottom,
    Clockwise, ///< From twelve o'clock, as is the next.
    Anticlockwise,
};

/// All that decides the shape of an image. Any of it may be changed at any time.
struct ImageShape {
    const Sprite* sprite = nullptr;
    ImageType type = ImageType::Simple;

    /// Centres the largest undistorted picture in the rectangle. Not for sliced images.
    bool preserveAspect = false;
    float borderScale = 1;
    FillMethod fillMethod = FillMethod::LeftToRight;
    float fillAmount = 1;

    bool operator==(const ImageShape&) const = default;
};

/// Draws a sprite, or without one a plain rectangle.
class Image : public Graphic, public ImageShape {
public:
    float PreferredWidth() const override;
    float PreferredHeight() const override;

protected:
    void BuildQuads(const Rect& rect, std::vector<Quad>& quads) override;
    bool AreQuadsOutdated() const override { return built != static_cast<const ImageShape&>(*this); }

private:
    Vector2 PreferredSize() const;

    ImageShape built;
};

/// Draws a texture, or without one a plain rectangle.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;

protected:
    void BuildQuads(const Rect& rect, std::vector<Quad>& quads) override;
    bool AreQuadsOutdated() const override { return built != texture; }

private:
    /// Keeps alive what the quads point at.
    std::shared_ptr<Texture> built;
};

} // namespace Platform
