#pragma once

#include "framework/tween/tween_case.h"
#include "framework/ui/overlay/overlay.h"
#include "platform/core/gradient.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace Corvane {

/// What the panels share: the canvas on their object, one animation and an optional loading indicator.
class BaseOverlayPanel : public UIComponent, public IOverlayPanel {
public:
    Ref<GameObject> loadingObject;

    void Init() override { canvas = GetComponent<Canvas>(); }
    void Clear() override { KillActive(tweenCase); }
    void SetState(bool state) override { canvas->SetEnabled(state); }
    void SetLoadingState(bool state) override;

protected:
    /// Makes `animation` the one that runs.
    void Play(TweenHandle animation, SimpleCallback onCompleted);

    Ref<Canvas> canvas;

private:
    TweenHandle tweenCase;
};

/// Fades to plain black. It destroys its object when it is cleared.
class DummyOverlayPanel final : public BaseOverlayPanel {
public:
    void Init() override;
    void Clear() override;
    void Show(float duration, SimpleCallback onCompleted) override;
    void Hide(float duration, SimpleCallback onCompleted) override;

private:
    Ref<Image> image;
};

/// Fades whatever is on its canvas.
class FadeOverlayPanel final : public BaseOverlayPanel {
public:
    Ease::Type showEasingType = Ease::Type::Linear;
    Ease::Type hideEasingType = Ease::Type::Linear;

    void Init() override;
    void Show(float duration, SimpleCallback onCompleted) override;
    void Hide(float duration, SimpleCallback onCompleted) override;

private:
    Ref<CanvasGroup> canvasGroup;
};

/// Slides a soft-edged band down the screen: in until its opaque part covers it, then on and out.
class SwapOverlayPanel final : public BaseOverlayPanel {
public:
    /// Anchored at the centre of the canvas.
    Ref<RawImage> image;

    /// From the top of the band to its bottom.
    Gradient gradient;

    void Init() override;
    void Show(float duration, SimpleCallback onCompleted) override;
    void Hide(float duration, SimpleCallback onCompleted) override;

private:
    void FitToScreen();
    void Slide(Vector2 from, Vector2 to, float duration, SimpleCallback onCompleted);

    Vector2 size;
    Vector2 center;
};

} // namespace Corvane
