#pragma once

#include "framework/common.h"
#include "platform/scene/audio/audio_clip.h"
#include "platform/scene/sprite.h"
#include "platform/ui/rect_transform.h"

#include <string_view>
#include <vector>

namespace Corvane {

/// What a cloud is registered from.
struct FloatingCloudSettings {
    static constexpr float DEFAULT_RADIUS = 200;

    std::string name;
    float cloudRadius = DEFAULT_RADIUS; ///< Of the scatter, in canvas units.
    Prefab prefab;                      ///< The flying element, which must carry an image.
    const AudioClip* appearAudioClip = nullptr;
    const AudioClip* collectAudioClip = nullptr;

    FloatingCloudSettings(std::string name, Prefab prefab)
        : name(std::move(name)), prefab(std::move(prefab)) {}

    /// The element is the plain sprite at that size.
    FloatingCloudSettings(const std::string& name, const Sprite* sprite, Vector2 size);

    FloatingCloudSettings& SetAudio(const AudioClip* appear, const AudioClip* collect);
    FloatingCloudSettings& SetRadius(float radius);
};

/// The reward animation: icons spring up around a point, scatter, and fly one after another into a counter.
/// It plays in real time.
class FloatingCloud {
public:
    /// Clouds besides those of the currencies.
    std::vector<FloatingCloudSettings> floatingCloudCases;

    /// Registers those, then one for each currency that asks for it, named after its type.
    void Init() const;

    static void RegisterCase(const FloatingCloudSettings& settings);

    /// Calls back when the first icon lands. An unknown cloud logs an error and never calls back.
    /// `text` is not shown.
    static void SpawnCurrency(std::string_view key, Ref<RectTransform> rectTransform,
                              Ref<RectTransform> targetTransform, int elementsAmount,
                              std::string_view text = {}, SimpleCallback onCurrencyHittedTarget = nullptr);
    static void SpawnCurrency(int hash, Ref<RectTransform> rectTransform, Ref<RectTransform> targetTransform,
                              int elementsAmount, std::string_view text = {},
                              SimpleCallback onCurrencyHittedTarget = nullptr);

    /// Stops every cloud in flight.
    static void Unload();

    /// Also forgets the registered clouds and destroys their pools.
    static void Clear();
};

} // namespace Corvane
