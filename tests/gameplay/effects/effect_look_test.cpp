// What an effect puts on its passenger stays over that passenger on the screen: nothing of it reaches the
// passenger standing in front.

#include "gameplay/elements/base_character_behavior.h"
#include "platform/scene/camera.h"
#include "platform/scene/visuals/mesh_renderer.h"
#include "platform/scene/visuals/sprite_renderer.h"
#include "platform/text/text.h"
#include "platform/ui/rect_transform.h"
#include "tests/gameplay/effects/effect_board.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

/// A box on the screen.
struct ScreenBox {
    Vector2 low{std::numeric_limits<float>::max()};
    Vector2 high{-std::numeric_limits<float>::max()};

    void Add(Vector3 world) {
        const Vector2 point(Camera::Main()->WorldToScreenPoint(world));
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
};

void AddMesh(ScreenBox& box, const MeshRenderer& mesh) {
    if (!mesh.mesh) return;
    const Bounds bounds = mesh.mesh->GetBounds();
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 sign{corner & 1 ? 1.f : -1.f, corner & 2 ? 1.f : -1.f, corner & 4 ? 1.f : -1.f};
        box.Add(mesh.GetTransform().TransformPoint(bounds.center + sign * bounds.extents));
    }
}

/// Where the passenger's effect pieces reach on the screen: every model, mark and number on it other than
/// its own body.
ScreenBox BoxOfItsPieces(const BaseCharacterBehavior& passenger) {
    ScreenBox box;
    const GameObject& root = passenger.Object();
    const Transform& model = passenger.characterRenderer->GetTransform();
    for (const MeshRenderer* mesh : root.GetComponentsInChildren<MeshRenderer>())
        if (&mesh->GetTransform() != &model && !mesh->GetTransform().IsChildOf(model)) AddMesh(box, *mesh);
    // A mark faces the camera, at its picture's size.
    const Transform& camera = Camera::Main()->GetTransform();
    for (const SpriteRenderer* sprite : root.GetComponentsInChildren<SpriteRenderer>()) {
        const Vector2 half = sprite->Size() * Vector2(sprite->GetTransform().LossyScale()) / 2.f;
        for (const Vector2& corner : {-half, half})
            box.Add(sprite->GetTransform().Position() + camera.Rotation() * Vector3(corner, 0));
    }
    for (const Text* text : root.GetComponentsInChildren<Text>())
        for (const Vector3& corner : RectTransform::Of(text->Object()).WorldCorners()) box.Add(corner);
    return box;
}

TEST(EffectLook, EachMarkOnAPassengerStaysOverItsOwnHead) {
    // The effects in the middle row, a plain passenger in front of each and behind it. Ice and ropes wrap
    // the whole body, so only what rides on it is measured.
    EffectBoard board{Level({"R G B Y", "Rb Gr Bh Yc", "R G B Y"})};
    // A neighbour leaving uncovers the bomb's counter.
    TapCell(board, {0, 0});
    board.Wait(A_MOVE);
    const char* names[] = {"bomb", "crown", "hidden mark", "cloak"};
    for (int x = 0; x < 4; ++x) {
        const auto* passenger = dynamic_cast<const BaseCharacterBehavior*>(board.At(x, 1));
        ASSERT_NE(passenger, nullptr) << names[x];
        const ScreenBox pieces = BoxOfItsPieces(*passenger);
        ScreenBox body;
        for (const MeshRenderer* part :
             passenger->characterRenderer->Object().GetComponentsInChildren<MeshRenderer>())
            AddMesh(body, *part);
        // Over the passenger's own head and no further: beyond it stands whoever is in front.
        const float margin = 0.1f * (body.high.y - body.low.y);
        EXPECT_LT(pieces.high.y, body.high.y + margin) << "the " << names[x] << " covers the row in front";
    }
}

} // namespace
} // namespace Testing
