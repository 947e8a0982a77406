/*
 * Builds a double of a passenger's figure under a new root, transforms and meshes only, then
 * scales that root to zero and destroys it. The caller gets the root and the tween. Either the
 * tween's completion or `Stop` destroys the copy, so both check that the reference still points to
 * something first.
 */
#include "gameplay/powerups/leaving_shrink.h"

#include "framework/tween/transform_tween_cases.h"
#include "platform/scene/visuals/mesh_renderer.h"

namespace Corvane::Stavoro {
namespace {

/// The part and everything under it, drawn as it is drawn now, without its components' behaviour.
void CopyFigure(const Transform& part, Transform& parent) {
    GameObject& copy = GameObject::Create(part.Object().name, &parent);
    Transform& transform = copy.GetTransform();
    transform.SetLocalPosition(part.LocalPosition());
    transform.SetLocalRotation(part.LocalRotation());
    transform.SetLocalScale(part.LocalScale());
    if (const auto* mesh = part.Object().GetComponent<MeshRenderer>()) {
        auto& drawn = copy.AddComponent<MeshRenderer>();
        drawn.mesh = mesh->mesh;
        drawn.material = mesh->material;
        // A renderer's own overrides sit in its property block, not in the material; without them
        // the copy would show the material's shared values.
        MaterialPropertyBlock block;
        mesh->GetPropertyBlock(block);
        drawn.SetPropertyBlock(block);
    }
    for (const Transform* child : part.Children()) CopyFigure(*child, transform);
}

} // namespace

LeavingShrink LeavingShrink::Start(const BaseCharacterBehavior& passenger) {
    const MeshRenderer* figure = passenger.characterRenderer;
    // With no figure the result is empty, and `Stop` on it does nothing.
    if (!figure) return {};
    Transform& root = GameObject::Create("Leaving " + passenger.Object().name).GetTransform();
    root.SetPosition(passenger.GetTransform().Position());
    root.SetRotation(passenger.GetTransform().Rotation());
    root.SetLocalScale(passenger.GetTransform().LocalScale());
    CopyFigure(figure->GetTransform(), root);
    Ref<Transform> standIn = root;
    TweenHandle tween = DOScale(standIn, 0.f, DURATION)->SetEasing(Ease::Type::CircOut);
    tween->OnComplete([standIn] {
        if (Transform* done = standIn) Destroy(done->Object());
    });
    return {.standIn = standIn, .tween = tween};
}

void LeavingShrink::Stop() {
    // The tween goes first, so that it does not outlive the transform it scales.
    if (tween) tween->Kill();
    if (Transform* copy = standIn) Destroy(copy->Object());
    *this = {};
}

} // namespace Corvane::Stavoro
