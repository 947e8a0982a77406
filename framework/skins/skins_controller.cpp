/*
 * Holds the selected skins in memory, at most one for each database, and mirrors them as id hashes
 * into the save record. Init rebuilds the list from that record, and a later selection replaces
 * the entry of the same database. SelectSkin updates the record and marks the save before it
 * raises its event, so listeners see the new state. Init has to run before any selection, because
 * UpdateSave writes through the record that it fetches.
 */
#include "framework/skins/skins_controller.h"

#include "framework/save/save_controller.h"
#include "framework/utilities/name_hash.h"
#include "platform/core/launch.h"
#include "platform/core/log.h"

namespace Corvane {

struct SkinControllerSave final : ISaveObject {
    std::vector<int> selectedSkins; ///< By their hashes.

    template <class Visitor>
    void Fields(Visitor& field) {
        field("selectedSkins", selectedSkins);
    }
};

namespace {

struct SkinsState {
    Ref<SkinsController> instance;
    Event<ISkinData*> skinUnlocked;
    Event<ISkinData*> skinSelected;
};

} // namespace

SkinsController* SkinsController::Instance() {
    return Launch::State<SkinsState>().instance;
}

Event<ISkinData*>& SkinsController::SkinUnlocked() {
    return Launch::State<SkinsState>().skinUnlocked;
}

Event<ISkinData*>& SkinsController::SkinSelected() {
    return Launch::State<SkinsState>().skinSelected;
}

void SkinsController::Init() {
    Launch::State<SkinsState>().instance = this;
    save = SaveController::GetSaveObject<SkinControllerSave>("Skin Controller Save");
    selectedSkins.clear();
    for (const auto& provider : handler.skinProviders) InitProvider(*provider);
    // Only now is the record rewritten: hashes that matched no skin drop out, and defaults just
    // chosen go in.
    UpdateSave();
}

ISkinData* SkinsController::GetSkinData(std::string_view skinId) const {
    ISkinData* skin = FindSkin(skinId);
    if (!skin)
        Log::Error("[Skin Controller] There are no skin with id:'{}' in any connected skin databases",
                   skinId);
    return skin;
}

void SkinsController::UnlockSkin(std::string_view skinId, bool select) {
    UnlockSkin(GetSkinData(skinId), select);
}

void SkinsController::UnlockSkin(ISkinData* skin, bool select) {
    if (!skin) return;
    skin->Unlock();
    // Raised even if the skin was already unlocked, and before the selection event.
    SkinUnlocked().Raise(skin);
    if (select) SelectSkin(skin);
}

bool SkinsController::IsSkinSelected(std::string_view skinId) const {
    return IsSkinSelected(GetSkinData(skinId));
}

bool SkinsController::IsSkinSelected(const ISkinData* skin) const {
    // The list holds no null, so an unknown id gives false.
    return std::ranges::find(selectedSkins, skin) != selectedSkins.end();
}

void SkinsController::SelectSkin(std::string_view skinId) {
    SelectSkin(GetSkinData(skinId));
}

void SkinsController::SelectSkin(ISkinData* skin) {
    if (!skin) return;
    // The database is the key: with A1 and B1 selected, choosing B2 finds B1 and overwrites it in
    // place, while A1 stays.
    const auto previous = std::ranges::find(selectedSkins, skin->SkinsProvider(), &ISkinData::SkinsProvider);
    if (previous == selectedSkins.end())
        selectedSkins.push_back(skin);
    else
        *previous = skin;

    UpdateSave();
    SaveController::MarkAsSaveIsRequired();
    SkinSelected().Raise(skin);
}

bool SkinsController::IsSkinUnlocked(std::string_view skinId) const {
    const ISkinData* skin = FindSkin(skinId);
    return skin && skin->IsUnlocked();
}

ISkinData* SkinsController::GetSelectedSkin(const AbstractSkinsDatabase* provider) const {
    // A null provider, which the template form passes for an absent database, matches no skin that
    // was initialised with a real one.
    const auto selected = std::ranges::find(selectedSkins, provider, &ISkinData::SkinsProvider);
    return selected == selectedSkins.end() ? nullptr : *selected;
}

void SkinsController::InitProvider(AbstractSkinsDatabase& provider) {
    provider.Init();
    for (int index = 0; index < provider.SkinsCount(); ++index) {
        ISkinData* skin = provider.GetSkinData(index);
        // The first skin in database order with a saved hash wins, and returning here skips the
        // default below. This reads the saved list, which must stay unchanged until every database
        // is done.
        if (std::ranges::count(save->selectedSkins, skin->Hash()) > 0) return selectedSkins.push_back(skin);
    }
    if (provider.SkinsCount() == 0) return;

    ISkinData* defaultSkin = provider.GetSkinData(0);
    defaultSkin->Unlock();
    selectedSkins.push_back(defaultSkin);
}

ISkinData* SkinsController::FindSkin(std::string_view skinId) const {
    // Compares hashes, not ids, so the skins must have been initialised; the first match in
    // handler order wins.
    const int hash = NameHash(skinId);
    for (const auto& provider : handler.skinProviders)
        for (int index = 0; index < provider->SkinsCount(); ++index)
            if (ISkinData* skin = provider->GetSkinData(index); skin->Hash() == hash) return skin;
    return nullptr;
}

void SkinsController::UpdateSave() {
    save->selectedSkins.clear();
    for (const ISkinData* skin : selectedSkins) save->selectedSkins.push_back(skin->Hash());
}

} // namespace Corvane
