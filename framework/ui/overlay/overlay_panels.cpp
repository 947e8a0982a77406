/*
 * Animates the overlay in three ways: fading a plain image, fading a canvas group, or sliding a
 * painted band. Each Show and Hide builds a tween and hands it to Play, which keeps a single
 * running animation per panel. Init has to come first, since it finds the canvas and the
 * components that the tweens act on.
 */
#include "framework/ui/overlay/overlay_panels.h"

#include "framework/tween/ui_tween_cases.h"

namespace Corvane {
namespace {

constexpr int BAND_ROWS = 100;

/// Extra width, so that no sliver shows beside the band.
constexpr float BAND_OVERHANG = 10;

TweenTiming RealTime(float duration) {
    return {duration, 0, true};
}

/// The times of the first and the last opaque key; the whole gradient when they enclose nothing.
std::pair<float, float> OpaqueSpan(const Gradient& gradient) {
    // The limits start crossed so that the first opaque key sets both. With no opaque key they
    // stay at 1 and 0, and a single key at 0.4 makes them equal; both cases fall back to the whole
    // gradient, which keeps the division in FitToScreen away from zero.
    float first = 1, last = 0;
    for (const auto& [time, color] : gradient.keys) {
        if (color.a != 1) continue;
        first = std::min(first, time);
        last = std::max(last, time);
    }
    return first < last ? std::pair(first, last) : std::pair(0.0f, 1.0f);
}

std::shared_ptr<Texture> PaintBand(const Gradient& gradient) {
    auto texture = std::make_shared<Texture>(Vector2Int(1, BAND_ROWS));
    // Texture rows count from the bottom, so time 0 lands in row 99, the top of the band. Dividing
    // by 99 lets the last step reach time 1 exactly.
    for (int row = 0; row < BAND_ROWS; ++row)
        texture->SetPixel(0, BAND_ROWS - 1 - row, gradient.Evaluate(float(row) / (BAND_ROWS - 1)));
    texture->Apply();
    return texture;
}

} // namespace

void BaseOverlayPanel::SetLoadingState(bool state) {
    if (loadingObject) loadingObject->SetActive(state);
}

// The old tween is stopped first, or two of them would drive the same value at once.
void BaseOverlayPanel::Play(TweenHandle animation, SimpleCallback onCompleted) {
    KillActive(tweenCase);
    tweenCase = animation->OnComplete(std::move(onCompleted));
}

void DummyOverlayPanel::Init() {
    BaseOverlayPanel::Init();
    RectTransform& rect = RectTransform::Create("Overlay Image", &GetTransform());
    rect.Stretch();
    image = rect.Object().AddComponent<Image>();
    image->color = Color::Clear();
}

void DummyOverlayPanel::Clear() {
    // Stops the fade before the image it works on is destroyed.
    BaseOverlayPanel::Clear();
    Destroy(Object());
}

void DummyOverlayPanel::Show(float duration, SimpleCallback onCompleted) {
    Play(DOFade(image, 1, RealTime(duration)), std::move(onCompleted));
}

void DummyOverlayPanel::Hide(float duration, SimpleCallback onCompleted) {
    Play(DOFade(image, 0, RealTime(duration)), std::move(onCompleted));
}

void FadeOverlayPanel::Init() {
    BaseOverlayPanel::Init();
    canvasGroup = Object().GetOrAddComponent<CanvasGroup>();
    canvasGroup->alpha = 0;
}

void FadeOverlayPanel::Show(float duration, SimpleCallback onCompleted) {
    Play(DOFade(canvasGroup, 1, RealTime(duration))->SetEasing(showEasingType), std::move(onCompleted));
}

void FadeOverlayPanel::Hide(float duration, SimpleCallback onCompleted) {
    Play(DOFade(canvasGroup, 0, RealTime(duration))->SetEasing(hideEasingType), std::move(onCompleted));
}

void SwapOverlayPanel::Init() {
    BaseOverlayPanel::Init();
    image->texture = PaintBand(gradient);
    FitToScreen();
    // Parks the band one full height above the centre, which puts its lower edge at or above the
    // top of the screen.
    image->GetRectTransform().SetAnchoredPosition({0, size.y});
}

void SwapOverlayPanel::Show(float duration, SimpleCallback onCompleted) {
    // The canvas may have changed size since the last fit, and the arguments below read the new
    // size and centre.
    FitToScreen();
    Slide({0, size.y}, center, duration, std::move(onCompleted));
}

void SwapOverlayPanel::Hide(float duration, SimpleCallback onCompleted) {
    // Uses the fit made by Show, so the band leaves from where it came to rest.
    Slide(center, {0, -size.y}, duration, std::move(onCompleted));
}

void SwapOverlayPanel::FitToScreen() {
    // Pixels divided by the scale factor give canvas units, in which sizes and positions are set.
    const Vector2 screen = canvas->PixelRect().Size() / canvas->ScaleFactor();
    const auto [from, to] = OpaqueSpan(gradient);
    // Stretches the band until its opaque part is as tall as the screen, then shifts it so that
    // this part is centred. With a screen height of 1000 and opaque keys from 0.2 to 0.6, the band
    // is 2500 tall and rests at -250: its top is at 1000, and the opaque part runs from 500 down
    // to -500.
    size = {screen.x + BAND_OVERHANG, screen.y / (to - from)};
    center = {0, ((from + to) / 2 - 0.5f) * size.y};
    image->GetRectTransform().SetSize(size);
}

void SwapOverlayPanel::Slide(Vector2 from, Vector2 to, float duration, SimpleCallback onCompleted) {
    image->GetRectTransform().SetAnchoredPosition(from);
    Play(DOAnchoredPosition(image, to, RealTime(duration)), std::move(onCompleted));
}

} // namespace Corvane
