/*
 * Rebuilds a row of pooled dots and spacers for each Spawn, then lights single dots through
 * Activate.
 */
#include "screens/templates/stage_panel.h"

namespace Corvane {

void StagePanel::Initialise() {
    stagePool = std::make_unique<PoolGeneric<StageBehavior>>(stagePrefab, containerTransform);
    spacerPool = std::make_unique<Pool>(spacerPrefab, containerTransform);
}

void StagePanel::Spawn(int amount) {
    Clear();
    if (!stagePool) Initialise();
    for (int index = 0; index < amount; ++index) {
        StageBehavior* stage = stagePool->GetPooledComponent();
        if (!stage) continue;
        // Pooled objects can keep an old place among the siblings, so each is moved to the end as
        // it is taken: three stages give dot, spacer, dot, spacer, dot.
        stage->GetTransform().SetAsLastSibling();
        stage->SetDefaultColor();
        stages.emplace_back(*stage);
        if (index + 1 < amount)
            if (GameObject* spacer = spacerPool->GetPooledObject()) spacer->GetTransform().SetAsLastSibling();
    }
    // One stage is no progress to show.
    if (amount == 1 && !stages.empty()) stages.front()->Object().SetActive(false);
}

void StagePanel::Clear() {
    // The first Spawn clears before the pools exist, hence the checks.
    if (stagePool) stagePool->ReturnToPoolEverything();
    if (spacerPool) spacerPool->ReturnToPoolEverything();
    stages.clear();
}

void StagePanel::Activate(int index) {
    if (index < 0 || index >= int(stages.size()) || !stages[size_t(index)]) return;
    stages[size_t(index)]->SetActiveColor();
}

} // namespace Corvane
