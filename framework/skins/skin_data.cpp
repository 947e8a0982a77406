/*
 * Ties a skin to its stored unlock flag; Initialise must come before Unlock, which writes through
 * the record fetched there.
 */
#include "framework/skins/skin_data.h"

#include "framework/save/save_controller.h"
#include "framework/utilities/name_hash.h"

namespace Corvane {

struct SkinSave final : ISaveObject {
    bool isUnlocked = false;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("IsUnlocked", isUnlocked);
    }
};

bool AbstractSkinData::IsUnlocked() const {
    // Before Initialise there is no record, and the skin counts as locked.
    return save && save->isUnlocked;
}

void AbstractSkinData::Initialise(AbstractSkinsDatabase* provider) {
    save = SaveController::GetSaveObject<SkinSave>(id);
    hash = NameHash(id);
    skinsProvider = provider;
}

void AbstractSkinData::Unlock() {
    save->isUnlocked = true;
    SaveController::MarkAsSaveIsRequired();
}

} // namespace Corvane
