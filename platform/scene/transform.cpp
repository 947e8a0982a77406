/*
 * Keeps a tree of transforms with local values and works out world values on demand. Changing a
 * local value marks the cached matrix of the transform and its descendants stale, and the next
 * read rebuilds it from the parent's. World rotation and scale are not cached but multiplied up
 * the chain of parents. World setters convert to local values and go through the local setters, so
 * that marking and the position hook are not bypassed.
 */
#include "platform/scene/transform.h"

#include "platform/scene/game_object.h"

#include <stdexcept>

namespace Platform {
namespace {

Vector3 DivideOr(Vector3 value, Vector3 divisor, Vector3 whereZero) {
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = std::abs(divisor[axis]) > 1e-12f ? value[axis] / divisor[axis] : whereZero[axis];
    return value;
}

} // namespace

void Transform::SetLocalPosition(Vector3 position) {
    PlaceAt(position);
    OnLocalPositionSet();
}

void Transform::PlaceAt(Vector3 position) {
    localPosition = position;
    MarkStale();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    localRotation = rotation;
    MarkStale();
}

void Transform::SetLocalScale(Vector3 scale) {
    localScale = scale;
    MarkStale();
}

Quaternion Transform::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

Vector3 Transform::LossyScale() const {
    return parent ? parent->LossyScale() * localScale : localScale;
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
}

void Transform::Rotate(Vector3 degrees) {
    // Multiplying on the right turns about the object's own axes. Normalising keeps rounding
    // errors from building up over many calls.
    SetLocalRotation(glm::normalize(localRotation * Euler(degrees)));
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // The ancestors are undone first, then this transform's position, rotation and scale, in that
    // order.
    const Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    return DivideOr(Inverse(localRotation) * (inParent - localPosition), localScale, {});
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent) return;
    // A transform counts as its own child here, so this also refuses making it its own parent.
    if (newParent && newParent->IsChildOf(*this))
        throw std::logic_error("\"" + Name() + "\" cannot become its own descendant");

    // Read before detaching, because the world values depend on the old parent.
    const Vector3 position = Position(), scale = LossyScale();
    const Quaternion rotation = Rotation();
    Detach();
    Attach(newParent);
    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 6 under a parent scaled by 2 becomes 3. On an axis where the parent's
        // scale is 0, the local scale is kept.
        SetLocalScale(parent ? DivideOr(scale, parent->LossyScale(), localScale) : scale);
    }
    Object().RefreshActivity();
}

int Transform::SiblingIndex() const {
    if (!parent) return 0;
    return static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent) return;
    std::erase(parent->children, this);
    // The index is clamped to the list without this child: in A, B, C, moving A to 5 removes it,
    // clamps to 2 and gives B, C, A.
    parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()), this);
    parent->OnChildrenChanged();
}

void Transform::SetAsLastSibling() {
    if (parent) SetSiblingIndex(parent->ChildCount());
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (parent && parent->IsChildOf(ancestor));
}

Transform* Transform::FindDescendant(std::string_view name) const {
    // Each child's whole subtree is searched before the next child, and the name of the starting
    // transform itself is not tested.
    for (Transform* child : children) {
        if (child->Name() == name) return child;
        if (Transform* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

void Transform::Attach(Transform* newParent) {
    parent = newParent;
    if (parent) parent->children.push_back(this);
    MarkStale();
    OnParentChanged();
    if (parent) parent->OnChildrenChanged();
}

void Transform::Detach() {
    if (!parent) return;
    std::erase(parent->children, this);
    // The hook runs once the link is gone on both sides.
    std::exchange(parent, nullptr)->OnChildrenChanged();
}

void Transform::MarkStale() {
    // The descendants of a stale transform are stale already, so the walk can stop here.
    if (std::exchange(isStale, true)) return;
    for (Transform* child : children) child->MarkStale();
}

void Transform::UpdateMatrix() const {
    const Matrix4 local = Compose(localPosition, localRotation, localScale);
    // Reading the parent's matrix refreshes it first if needed, so a fresh transform does not end
    // up below a stale one.
    localToWorld = parent ? parent->LocalToWorld() * local : local;
    isStale = false;
}

} // namespace Platform
