/*
 * Keeps one registry per launch, through which the static calls find the behaviours. `Init` fills
 * it from the database, and destroying the controller that filled it empties it again. Using,
 * buying and granting follow one path: look the type up, change the count in its save record, mark
 * the save as required, then tell the bar. Before `Init` lookups find nothing, so these calls
 * change no count.
 */
#include "gameplay/powerups/pu_controller.h"

#include "framework/audio/audio_controller.h"
#include "framework/currency/currencies_controller.h"
#include "framework/save/save_controller.h"
#include "framework/ui/pages/ui_controller.h"
#include "gameplay/powerups/pu_ui_controller.h"
#include "platform/core/launch.h"
#include "platform/core/log.h"
#include "screens/store/ui_store.h"

#include <map>

namespace Corvane::Stavoro {
namespace {

constexpr int DEBUG_AMOUNT = 999;

// `activePowerUps` holds plain pointers, good only while the container's objects live; the `Ref`
// members can be tested for null instead. That is why the registry is emptied as a whole when the
// container goes.
struct Registry {
    Ref<PUController> instance;
    Ref<GameObject> behaviorsContainer;
    std::vector<PUBehavior*> activePowerUps;
    std::map<PUType, Ref<PUBehavior>> powerUpsLink;
    Ref<PUUIController> powerUpsUIController;
    Ref<PUBehavior> selectedPU;
    PUController::PowerUpCallback used;
    PUController::PowerUpCallback unlocked;
};

Registry& State() {
    return Launch::State<Registry>();
}

/// Null, with the warning, for a type that is not registered.
PUBehavior* Find(PUType type) {
    auto& link = State().powerUpsLink;
    const auto found = link.find(type);
    // An entry whose behaviour has been destroyed is treated like a type that was never
    // registered.
    if (found == link.end() || !found->second) {
        Log::Warning("[Power Ups]: Power up with type {} isn't registered.", EnumName(type));
        return nullptr;
    }
    return found->second;
}

void RedrawBar() {
    if (PUUIController* bar = State().powerUpsUIController) bar->RedrawPanels();
}

PUSettings& SettingsOf(PUBehavior& behavior) {
    // The behaviour exposes its settings as const, but they were handed over by `Init` as a
    // mutable reference into the database, so writing through the cast is well defined.
    return const_cast<PUSettings&>(behavior.Settings());
}

} // namespace

void PUController::Init() {
    Registry& state = State();
    // A second controller leaves the first one's registry alone, and `WhenDestroyed` ignores it
    // for the same reason.
    if (state.instance) return;
    state.instance = this;

    GameObject& container = GameObject::Create("[POWER UPS]");
    state.behaviorsContainer = container;

    // Taken by reference, because each behaviour keeps a pointer to its entry: the entries must
    // stay where they are in memory once this has run.
    for (PUSettings& settings : database.powerUps) {
        settings.InitializeSave();
        GameObject& object = settings.behaviorPrefab.Instantiate(&container.GetTransform());
        object.GetTransform().SetLocalPosition({});
        object.GetTransform().SetLocalRotation(Quaternion{});
        object.GetTransform().SetLocalScale(Vector3{1});
        auto* behavior = object.GetComponent<PUBehavior>();
        if (!behavior) {
            Log::Error("[Power Ups]: The template {} holds no power-up behaviour.",
                       settings.behaviorPrefab.Name());
            // The type stays unregistered, and the entries after it are still set up.
            continue;
        }
        behavior->InitializeSettings(settings);
        behavior->Init();
        state.activePowerUps.push_back(behavior);
        // Should two entries share a type, the later one answers lookups by type, while both stay
        // in the list.
        state.powerUpsLink[settings.type] = behavior;
    }

    state.powerUpsUIController = powerUpsUIController;
    if (powerUpsUIController) powerUpsUIController->Init(*this);
}

void PUController::WhenDestroyed() {
    Registry& state = State();
    if (state.instance.Get() != this) return;
    if (state.behaviorsContainer) Destroy(state.behaviorsContainer);
    // This drops the listeners of both events as well, so they have to subscribe again for the
    // next controller.
    state = {};
}

bool PUController::UsePowerUp(PUType type) {
    PUBehavior* behavior = Find(type);
    if (!behavior) return false;
    // `Activate` comes before anything is spent: a refusal costs nothing, plays no sound and
    // raises no event.
    if (behavior->IsBusy() || !behavior->Activate()) return false;

    PUSettings& settings = SettingsOf(*behavior);
    const PUController* instance = State().instance;
    if (const AudioClip* sound =
            settings.customAudioClip.Handle(instance ? instance->activateSound : nullptr))
        AudioController::PlaySound(sound);

    settings.save->Amount -= 1;
    SaveController::MarkAsSaveIsRequired();

    // The count is already lowered here, so the bar and the listeners after it read the new one.
    if (PUUIController* bar = State().powerUpsUIController) bar->OnPowerUpUsed(*behavior);
    State().used.Raise(type);
    return true;
}

bool PUController::PurchasePowerUp(PUType type) {
    PUBehavior* behavior = Find(type);
    if (!behavior) return false;
    PUSettings& settings = SettingsOf(*behavior);
    // Short of coins, the player is taken to where coins are sold; the level waits behind the store.
    if (!settings.HasEnoughCurrency()) {
        if (auto* store = UIController::TryGetPage<IAPStore::UIStore>()) UIController::ShowPage(*store);
        // Opening the store buys nothing; the player has to ask for the purchase again.
        return false;
    }

    CurrenciesController::Substract(settings.currencyType, settings.price);
    // One price buys a whole pack: with 2 held and a `purchaseAmount` of 3, the count becomes 5.
    settings.save->Amount += settings.purchaseAmount;
    SaveController::MarkAsSaveIsRequired();
    RedrawBar();
    return true;
}

void PUController::AddPowerUp(PUType type, int amount) {
    PUBehavior* behavior = Find(type);
    if (!behavior) return;
    SettingsOf(*behavior).save->Amount += amount;
    SaveController::MarkAsSaveIsRequired();
    RedrawBar();
}

void PUController::SetPowerUpAmount(PUType type, int amount) {
    PUBehavior* behavior = Find(type);
    if (!behavior) return;
    SettingsOf(*behavior).save->Amount = amount;
    SaveController::MarkAsSaveIsRequired();
    RedrawBar();
}

void PUController::ResetPowerUp(PUType type) {
    SetPowerUpAmount(type, 0);
}

void PUController::ResetPowerUps() {
    for (PUBehavior* behavior : State().activePowerUps) SettingsOf(*behavior).save->Amount = 0;
    SaveController::MarkAsSaveIsRequired();
    RedrawBar();
}

void PUController::UnlockPowerUp(PUType type) {
    // Looked up directly instead of through `Find`, so an unregistered type is passed over without
    // a warning.
    const auto& link = State().powerUpsLink;
    const auto found = link.find(type);
    if (found == link.end() || !found->second) return;
    PUSettings& settings = SettingsOf(*found->second);
    // A repeated call ends here, so the event is raised only when the state really changes.
    if (settings.IsUnlocked()) return;
    settings.SetIsUnlocked(true);
    SaveController::MarkAsSaveIsRequired();
    State().unlocked.Raise(type);
}

PUBehavior* PUController::GetPowerUpBehavior(PUType type) {
    return Find(type);
}

void PUController::ResetBehaviors() {
    for (PUBehavior* behavior : State().activePowerUps) behavior->ResetBehavior();
}

void PUController::GiveDebugAmount() {
    if (!State().instance) return;
    for (PUBehavior* behavior : State().activePowerUps) SettingsOf(*behavior).save->Amount = DEBUG_AMOUNT;
    SaveController::MarkAsSaveIsRequired();
    RedrawBar();
}

void PUController::ResetDebugAmount() {
    if (!State().instance) return;
    ResetPowerUps();
}

std::span<PUBehavior* const> PUController::ActivePowerUps() {
    return State().activePowerUps;
}

PUUIController* PUController::PowerUpsUIController() {
    return State().powerUpsUIController;
}

PUBehavior* PUController::SelectedPU() {
    return State().selectedPU;
}

void PUController::SetSelectedPU(PUBehavior* behavior) {
    State().selectedPU = behavior;
}

PUController::PowerUpCallback& PUController::Used() {
    return State().used;
}

PUController::PowerUpCallback& PUController::Unlocked() {
    return State().unlocked;
}

int PUController::Amount(PUType type) {
    PUBehavior* behavior = Find(type);
    // An unregistered type reads as 0, after the warning from `Find`.
    return behavior ? behavior->Settings().save->Amount : 0;
}

} // namespace Corvane::Stavoro
