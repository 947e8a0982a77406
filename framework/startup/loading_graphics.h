#pragma once

#include "framework/common.h"
#include "platform/text/text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace Corvane {

/// The loading screen. It stays over the game scene while that sets itself up, then fades out and goes.
class LoadingGraphics final : public Component {
public:
    static constexpr float FADE_TIME = 0.6f;

    Ref<Text> loadingText;
    Ref<Image> backgroundImage;
    Ref<Image> logoImage; ///< Optional.
    Ref<CanvasScaler> canvasScaler;

    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void OnLoading(float state, const std::string& message);
    void OnLoadingFinished();
};

} // namespace Corvane
