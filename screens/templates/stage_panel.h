#pragma once

// A row of dots, one for each stage of a level, with spacers between them; the current stage lights up.

#include "framework/pools/pool.h"
#include "platform/ui/image.h"

#include <memory>
#include <vector>

namespace Corvane {

class StageBehavior final : public Component {
public:
    Ref<Image> centerImage;
    Color defaultColor = Color::White();
    Color activeColor = Color::White();

    void SetDefaultColor() { centerImage->color = defaultColor; }
    void SetActiveColor() { centerImage->color = activeColor; }
};

/// Invariant: `stages` holds exactly the dots now shown, in order; a single stage shows no dot.
class StagePanel {
public:
    Ref<RectTransform> containerTransform;
    Prefab stagePrefab; ///< Carries a `StageBehavior`.
    Prefab spacerPrefab;

    const std::vector<Ref<StageBehavior>>& Stages() const { return stages; }

    void Initialise();
    void Spawn(int amount);
    void Clear();

    /// An index outside the stages does nothing.
    void Activate(int index);

private:
    std::unique_ptr<PoolGeneric<StageBehavior>> stagePool;
    std::unique_ptr<Pool> spacerPool;
    std::vector<Ref<StageBehavior>> stages;
};

} // namespace Corvane
