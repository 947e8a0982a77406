/*
 * Keeps a pool of labels for each registered name and spawns from it. `Init` makes this controller
 * the live one and rebuilds the pools from its case list; the static calls then reach it through
 * launch-wide state. A spawn hashes the name, takes a label from the matching pool, places it and
 * activates it.
 */
#include "framework/effects/floating_text_controller.h"

#include "framework/utilities/name_hash.h"
#include "platform/core/launch.h"
#include "platform/core/log.h"

namespace Corvane {
namespace {

Ref<FloatingTextController>& LiveController() {
    return Launch::State<Ref<FloatingTextController>>();
}

} // namespace

void FloatingTextController::Init() {
    LiveController() = this;
    // Lets `Init` run again: names left from the previous run would be rejected as duplicates.
    DestroyPools();
    for (const FloatingTextCase& textCase : floatingTextCases) Register(textCase);
}

void FloatingTextController::Register(const FloatingTextCase& textCase) {
    const auto& [name, prefab] = textCase;
    if (name.empty())
        return Log::Error("[Floating Text]: Floating Text initialization failed. A unique name (ID) must be "
                          "provided. Please ensure the 'name' field is not empty before proceeding.");
    // The pool hands out labels as this base type, so a prefab without one is turned away before a
    // pool exists.
    if (!prefab || !prefab.Prototype().GetComponent<FloatingTextBaseBehavior>())
        return Log::Error("Floating Text ({}) initialization failed. No Floating Text Behavior linked. "
                          "Please assign a valid Floating Text Behavior before proceeding.",
                          name);
    // The pool is built only if the hash is new, so the first registration is kept. Two different
    // names with the same hash are reported here too.
    if (!floatingTextLink.try_emplace(NameHash(name), prefab, "FloatingText_" + name).second)
        Log::Error("[Floating Text]: The name {} is used twice.", name);
}

FloatingTextBaseBehavior* FloatingTextController::SpawnFloatingText(std::string_view floatingTextName,
                                                                    const std::string& text, Vector3 position,
                                                                    Quaternion rotation, Color color) {
    return SpawnFloatingText(NameHash(floatingTextName), text, position, rotation, color);
}

FloatingTextBaseBehavior* FloatingTextController::SpawnFloatingText(int floatingTextNameHash,
                                                                    const std::string& text, Vector3 position,
                                                                    Quaternion rotation, Color color) {
    FloatingTextController* controller = LiveController();
    // An unknown name or a missing controller gives null without a log entry, so callers must
    // check the result.
    if (!controller || !controller->floatingTextLink.contains(floatingTextNameHash)) return nullptr;

    FloatingTextBaseBehavior* label =
        controller->floatingTextLink.at(floatingTextNameHash).GetPooledComponent();
    if (!label) return nullptr;
    // Placement comes before `Activate`, which may build on it: a drifting label works out its end
    // point from the current position.
    label->GetTransform().SetPosition(position);
    label->GetTransform().SetRotation(rotation);
    label->Activate(text, color);
    return label;
}

void FloatingTextController::Unload() {
    if (!LiveController()) return;
    // Takes the labels back but keeps the pools registered, so later spawns still find them.
    for (auto& [hash, pool] : LiveController()->floatingTextLink) pool.ReturnToPoolEverything(true);
}

void FloatingTextController::DestroyPools() {
    // Pools are handed over by address, so this must finish before `clear` destroys the objects
    // behind those addresses.
    for (auto& [hash, pool] : floatingTextLink) PoolManager::DestroyPool(&pool);
    floatingTextLink.clear();
}

} // namespace Corvane
