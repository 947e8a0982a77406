#include "platform/render/picture.h"
#include "platform/scene/sprite.h"
#include "tests/support/stage.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

/// The share of pixels that differ by more than a trace in any channel.
double ShareThatDiffers(const Picture& a, const Picture& b) {
    constexpr int TRACE = 2;
    size_t differing = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i)
        for (size_t channel = 0; channel < 4; ++channel)
            if (std::abs(int(a.pixels[i][channel]) - int(b.pixels[i][channel])) > TRACE) {
                ++differing;
                break;
            }
    return double(differing) / double(a.pixels.size());
}

// Each band is drawn from a moved view box. A band moved by a row differs at a quarter of the pixels, and a
// gradient that starts again in each band at most of them; what is left is the smoothing of edges that
// reach into a band from above, which the rasteriser follows more closely when it starts nearer them.
TEST(PictureThreads, BandsDrawnAtOnceGiveThePictureOfOneThread) {
    constexpr double EDGE_SMOOTHING = 0.03;
    Stage stage;
    const struct {
        const char* sprite;
        float scale;
        int bands;
    } cases[] = {{"branding/loading", 0.25f, 4}, {"branding/loading", 0.3f, 7}, {"branding/logo", 0.5f, 3}};
    for (const auto& [name, scale, bands] : cases) {
        const Sprite& sprite = *Sprite::Load(name);
        const Picture whole = Picture::Rasterise(sprite, scale, 1);
        const Picture banded = Picture::Rasterise(sprite, scale, bands);
        ASSERT_EQ(banded.size, whole.size) << name;
        EXPECT_LT(ShareThatDiffers(banded, whole), EDGE_SMOOTHING) << name << " in " << bands << " bands";
    }
}

} // namespace
} // namespace Testing
