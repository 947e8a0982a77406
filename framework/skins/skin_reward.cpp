#include "framework/skins/skin_reward.h"

#include "framework/skins/skins_controller.h"

namespace Corvane {

void SkinReward::ApplyReward() {
    Ref(SkinsController::Instance())->UnlockSkin(skinID, true);
}

bool SkinReward::CheckDisableState() {
    const SkinsController* skins = SkinsController::Instance();
    return disableIfSkinIsUnlocked && skins && skins->IsSkinUnlocked(skinID);
}

void SkinReward::WhenEnabled() {
    SkinsController::SkinUnlocked().Add(this, &SkinReward::OnSkinUnlocked);
}

void SkinReward::WhenStarted() {
    // The holder asks when it is created, which may be before the skins are set up.
    if (CheckDisableState()) SetActive(false);
}

void SkinReward::WhenDisabled() {
    SkinsController::SkinUnlocked().Remove(this);
}

void SkinReward::OnSkinUnlocked(ISkinData* skin) {
    if (disableIfSkinIsUnlocked && skin->ID() == skinID) SetActive(false);
}

} // namespace Corvane
