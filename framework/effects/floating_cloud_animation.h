#pragma once

#include "framework/effects/floating_cloud.h"
#include "framework/pools/pool.h"
#include "framework/tween/tween_case.h"
#include "platform/ui/image.h"

namespace Corvane {

/// A registered cloud.
struct FloatingCloudData : FloatingCloudSettings {
    PoolGeneric<Image> pool;

    explicit FloatingCloudData(const FloatingCloudSettings& settings)
        : FloatingCloudSettings(settings), pool(prefab, "FloatingCloud_" + name) {}
};

/// One cloud in flight. It sits on a stand-in for the target, which its elements are children of, so that
/// the target's pulses do not shake them. However it ends, its elements go back to their pool.
class FloatingCloudAnimation final : public Component {
public:
    static FloatingCloudAnimation& Create(std::shared_ptr<FloatingCloudData> data, RectTransform& target);

    void Play(Vector3 centre, int elementsAmount, SimpleCallback onFirstLanding);
    void Stop();

    void WhenDestroyed() override { Stop(); }

private:
    void Scatter(Image& element, Vector3 centre);
    void FlyIn(Ref<Image> element);
    void Land(Ref<Image> element);

    std::shared_ptr<FloatingCloudData> floatingCloudData;
    Ref<RectTransform> targetTransform;
    std::vector<Ref<Image>> elementsList; ///< Those still in the air.
    SimpleCallback onCurrencyHittedTarget;
    TweenCollectionHandle tweenCaseCollection;
    int landedCount = 0;
};

} // namespace Corvane
