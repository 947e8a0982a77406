#pragma once

#include "framework/tween/tween_case.h"
#include "platform/scene/physics.h"

namespace Corvane {

/// Swaps a solid object for its pre-broken pieces and blows them apart.
class FracturedExplosion {
public:
    Ref<GameObject> solidObject;

    /// Its direct children are the pieces, each with a rigid body.
    Ref<GameObject> fracturedObject;
    float force = 200;
    float scaleDuration = 0.4f;
    float scaleDelay = 0.3f;
    Ease::Type scaleEasing = Ease::Type::Linear;

    /// Records where the pieces belong, and shows the solid object.
    void Init();

    /// Calls back when the pieces have shrunk away. Does nothing more until `Restore`.
    void Explode(SimpleCallback onExploded = nullptr);
    void Explode(Vector3 epicenterPosition, SimpleCallback onExploded = nullptr);
    void Restore();

private:
    struct FractureData {
        Ref<Transform> parent;
        Ref<Rigidbody> rb;
        Vector3 localPos;
        Quaternion localRot;
        TweenHandle shrinkCase;
    };

    void SetExploded(bool exploded);

    std::vector<FractureData> fractures;
    TweenHandle explodeTweenCase;
    bool isExploded = false;
};

} // namespace Corvane
