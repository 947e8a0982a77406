#include "framework/effects/floating_cloud_animation.h"

#include "framework/audio/audio_controller.h"
#include "framework/tween/ui_tween_cases.h"
#include "platform/core/random.h"
#include "platform/ui/layout/layout.h"

namespace Corvane {
namespace {

constexpr float FADE_IN_TIME = 0.2f;
constexpr float MIN_SCATTER_TIME = 0.6f;
constexpr float MAX_SCATTER_TIME = 0.8f;
constexpr float HOVER_TIME = 0.1f;
constexpr float FLIGHT_TIME = 0.5f;
constexpr float LANDING_SCALE = 0.3f;
constexpr float FIRST_PITCH = 0.9f;
constexpr float PITCH_STEP = 0.01f;
constexpr float PULSE_SCALE = 1.2f;
constexpr float PULSE_UP_TIME = 0.15f;
constexpr float PULSE_DOWN_TIME = 0.1f;

TweenTiming RealTime(float seconds) {
    return {seconds, 0, true};
}

/// A pulse outlasts its cloud, so that the counter always comes back to its size.
void Pulse(Ref<RectTransform> target) {
    if (!target) return;
    DOScale(target, PULSE_SCALE, RealTime(PULSE_UP_TIME))->OnComplete([target] {
        // Expects a target that rests at scale 1, because the pulse ends there whatever scale it
        // began from.
        DOScale(target, 1.0f, RealTime(PULSE_DOWN_TIME));
    });
}

void ReturnToPool(Image* element, const Pool& pool) {
    if (!element) return;
    element->SetActive(false);
    element->GetTransform().SetParent(pool.objectsContainer, false);
}

} // namespace

FloatingCloudAnimation& FloatingCloudAnimation::Create(std::shared_ptr<FloatingCloudData> data,
                                                       RectTransform& target) {
    RectTransform& fakeTarget = RectTransform::Create("Fake Target", target.Parent());
    fakeTarget.Object().AddComponent<LayoutElement>().ignoreLayout = true;
    fakeTarget.SetLocalPosition(target.LocalPosition());
    fakeTarget.SetLocalScale(target.LocalScale());
    fakeTarget.SetLocalRotation(target.LocalRotation());

    auto& animation = fakeTarget.Object().AddComponent<FloatingCloudAnimation>();
    animation.floatingCloudData = std::move(data);
    animation.targetTransform = target;
    return animation;
}

void FloatingCloudAnimation::Play(Vector3 centre, int elementsAmount, SimpleCallback onFirstLanding) {
    onCurrencyHittedTarget = std::move(onFirstLanding);
    if (const AudioClip* clip = floatingCloudData->appearAudioClip) AudioController::PlaySound(clip);
    for (int i = 0; i < elementsAmount; ++i) {
        Image* element = floatingCloudData->pool.GetPooledComponent();
        // When the pool yields nothing, the cloud goes on with the icons it already has.
        if (!element) break;
        Scatter(*element, centre);
    }
}

void FloatingCloudAnimation::Stop() {
    if (tweenCaseCollection) tweenCaseCollection->Kill();
    // Destroying the object leads back here through `WhenDestroyed`. Taking the list out first
    // leaves that second pass no icons to return.
    for (Image* element : std::exchange(elementsList, {})) ReturnToPool(element, floatingCloudData->pool);
    Destroy(Object());
}

void FloatingCloudAnimation::Scatter(Image& element, Vector3 centre) {
    RectTransform& rect = element.GetRectTransform();
    rect.SetParent(&GetTransform(), false);
    rect.SetPosition(centre);
    rect.SetLocalRotation({});
    rect.SetLocalScale(1);
    elementsList.push_back(element);

    element.color = Color::White().WithAlpha(0);
    tweenCaseCollection += DOFade(element, 1, RealTime(FADE_IN_TIME));

    const Vector2 place =
        rect.AnchoredPosition() + Random().InsideUnitCircle() * floatingCloudData->cloudRadius;
    // The random time staggers the landings: with 0.1 of hover and 0.5 of flight added, an icon
    // lands 1.2 to 1.4 seconds after it appears.
    const float time = Random().Range(MIN_SCATTER_TIME, MAX_SCATTER_TIME);
    const auto flyIn = [this, element = Ref(element)] { FlyIn(element); };
    tweenCaseCollection += DOAnchoredPosition(rect, place, RealTime(time))
                               ->SetEasing(Ease::Type::CubicOut)
                               ->OnComplete(this, [this, flyIn] {
                                   tweenCaseCollection += Tween::DelayedCall(this, HOVER_TIME, flyIn, true);
                               });
}

void FloatingCloudAnimation::FlyIn(Ref<Image> element) {
    tweenCaseCollection +=
        DOScale(element, LANDING_SCALE, RealTime(FLIGHT_TIME))->SetEasing(Ease::Type::ExpoIn);
    tweenCaseCollection += DOLocalMove(element, Vector3(), RealTime(FLIGHT_TIME))
                               ->SetEasing(Ease::Type::SineIn)
                               ->OnComplete(this, [this, element] { Land(element); });
}

void FloatingCloudAnimation::Land(Ref<Image> element) {
    // The books are settled first: the callback may stop this cloud, or start another from the same pool.
    std::erase(elementsList, element.Get());
    ReturnToPool(element, floatingCloudData->pool);
    if (elementsList.empty()) Destroy(Object());

    // Each landing sounds slightly higher: the first plays at 0.9 and the eleventh at 0.9 + 0.01 *
    // 10 = 1.0.
    const float pitch = FIRST_PITCH + PITCH_STEP * float(landedCount++);
    // Clearing the member as it is read makes this a one-time call; later landings find it empty.
    if (const SimpleCallback callback = std::exchange(onCurrencyHittedTarget, nullptr)) callback();
    if (const AudioClip* clip = floatingCloudData->collectAudioClip)
        AudioController::PlaySound(clip, 1.0f, pitch);
    Pulse(targetTransform);
}

} // namespace Corvane
