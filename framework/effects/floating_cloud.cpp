/*
 * Registers reward clouds under hashed names and starts their animations. `Init` passes the
 * configured cases and then the currencies' own to `RegisterCase`, which stores shared data
 * holding a pool for each cloud. `SpawnCurrency` looks that data up, creates an animation for the
 * target and lists it as active. Registry and list live in launch-wide state, so the static
 * methods need no `FloatingCloud` instance.
 */
#include "framework/effects/floating_cloud.h"

#include "framework/currency/currencies_controller.h"
#include "framework/effects/floating_cloud_animation.h"
#include "framework/utilities/name_hash.h"
#include "platform/core/launch.h"
#include "platform/core/log.h"
#include "platform/ui/image.h"

#include <map>

namespace Corvane {
namespace {

constexpr Vector2 CURRENCY_ICON_SIZE{100, 100};

struct Clouds {
    std::map<int, std::shared_ptr<FloatingCloudData>> floatingCloudLink;
    // A cloud destroys its own object after its last icon lands, so entries can turn empty and
    // have to be tested before use.
    std::vector<Ref<FloatingCloudAnimation>> activeClouds;
};

Clouds& State() {
    return Launch::State<Clouds>();
}

Prefab IconPrefab(std::string name, const Sprite* sprite, Vector2 size) {
    // The builder keeps the sprite's pointer, so the sprite must stay alive for as long as the
    // prefab may build icons.
    return UIPrefab(std::move(name), [sprite, size](RectTransform& root) {
        root.SetSizeDelta(size);
        Image& image = root.Object().AddComponent<Image>();
        image.sprite = sprite;
        image.raycastTarget = false;
    });
}

} // namespace

FloatingCloudSettings::FloatingCloudSettings(const std::string& name, const Sprite* sprite, Vector2 size)
    : FloatingCloudSettings(name, IconPrefab(name, sprite, size)) {}

FloatingCloudSettings& FloatingCloudSettings::SetAudio(const AudioClip* appear, const AudioClip* collect) {
    appearAudioClip = appear;
    collectAudioClip = collect;
    return *this;
}

FloatingCloudSettings& FloatingCloudSettings::SetRadius(float radius) {
    cloudRadius = radius;
    return *this;
}

void FloatingCloud::Init() const {
    // These go first, so a case named like a currency type keeps the name and the currency's own
    // cloud is refused with an error.
    for (const FloatingCloudSettings& settings : floatingCloudCases) RegisterCase(settings);

    for (const Currency& currency : CurrenciesController::Currencies()) {
        const Currency::FloatingCloudCase& cloud = currency.floatingCloud;
        if (!cloud.addToCloud) continue;
        const std::string name(EnumName(currency.currencyType));
        const Prefab prefab =
            cloud.specialPrefab ? cloud.specialPrefab : IconPrefab(name, currency.icon, CURRENCY_ICON_SIZE);
        RegisterCase(
            FloatingCloudSettings(name, prefab).SetAudio(cloud.appearAudioClip, cloud.collectAudioClip));
    }
}

void FloatingCloud::RegisterCase(const FloatingCloudSettings& settings) {
    // Indexing adds an empty pointer for a new hash, filled below. A non-empty one means that this
    // name, or another with the same hash, is taken, and the first registration stands.
    auto& data = State().floatingCloudLink[NameHash(settings.name)];
    if (data) return Log::Error("Cloud {} already registered!", settings.name);
    data = std::make_shared<FloatingCloudData>(settings);
}

void FloatingCloud::SpawnCurrency(std::string_view key, Ref<RectTransform> rectTransform,
                                  Ref<RectTransform> targetTransform, int elementsAmount,
                                  std::string_view text, SimpleCallback onCurrencyHittedTarget) {
    SpawnCurrency(NameHash(key), rectTransform, targetTransform, elementsAmount, text,
                  std::move(onCurrencyHittedTarget));
}

void FloatingCloud::SpawnCurrency(int hash, Ref<RectTransform> rectTransform,
                                  Ref<RectTransform> targetTransform, int elementsAmount, std::string_view,
                                  SimpleCallback onCurrencyHittedTarget) {
    auto& [floatingCloudLink, activeClouds] = State();
    const auto found = floatingCloudLink.find(hash);
    if (found == floatingCloudLink.end()) return Log::Error("Cloud with hash {} isn't registered!", hash);

    const Vector3 centre = rectTransform->Position();
    auto& animation = FloatingCloudAnimation::Create(found->second, *targetTransform);
    std::erase_if(activeClouds, [](const auto& cloud) { return !cloud; });
    activeClouds.push_back(animation);
    animation.Play(centre, elementsAmount, std::move(onCurrencyHittedTarget));
}

void FloatingCloud::Unload() {
    // The list is emptied before the first cloud stops, so nothing that `Stop` sets off can change
    // the list being walked.
    for (FloatingCloudAnimation* animation : std::exchange(State().activeClouds, {}))
        if (animation) animation->Stop();
}

void FloatingCloud::Clear() {
    // Icons in flight must return to their pools before those pools are destroyed.
    Unload();
    for (const auto& [hash, data] : std::exchange(State().floatingCloudLink, {}))
        PoolManager::DestroyPool(&data->pool);
}

} // namespace Corvane
