#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

#include <string_view>
#include <vector>

namespace Platform {

/// An object's place in space and in the hierarchy. Properties without "Local" are in world space.
class Transform : public Component {
public:
    Vector3 LocalPosition() const { return localPosition; }
    Quaternion LocalRotation() const { return localRotation; }
    Vector3 LocalEulerAngles() const { return EulerAnglesOf(localRotation); }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vector3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vector3(scale)); }

    Vector3 Position() const { return LocalToWorld()[3]; }
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return EulerAnglesOf(Rotation()); }
    Vector3 LossyScale() const;
    Vector3 Forward() const { return Rotation() * Axis::FORWARD; }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(Euler(degrees)); }

    /// Turns about the object's own axes.
    void Rotate(Vector3 degrees);
    void LookAt(Vector3 point) { SetRotation(LookRotation(point - Position())); }

    const Matrix4& LocalToWorld() const {
        if (isStale) UpdateMatrix();
        return localToWorld;
    }
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld() * Vector4(local, 1); }

    /// An axis that is scaled to nothing maps to 0.
    Vector3 InverseTransformPoint(Vector3 world) const;

    Transform* Parent() const { return parent; }

    /// Becomes the last child of `newParent`, or a root for null. With `worldPositionStays` the local
    /// values change so that it does not move; without, they are kept.
    void SetParent(Transform* newParent, bool worldPositionStays = true);

    /// Copy the list before a loop whose body may add, remove or reorder children.
    const std::vector<Transform*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Transform& Child(int index) const { return *children.at(static_cast<size_t>(index)); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    /// True for `ancestor` itself too.
    bool IsChildOf(const Transform& ancestor) const;

    /// The first descendant of that name, depth first; null when there is none.
    Transform* FindDescendant(std::string_view name) const;

protected:
    /// For a transform that derives its local position from other values: sets it without the hook.
    void PlaceAt(Vector3 position);
    virtual void OnLocalPositionSet() {}

    /// Runs before any world position is restored.
    virtual void OnParentChanged() {}

    /// A child was added, removed, reordered, activated or deactivated.
    virtual void OnChildrenChanged() {}

    /// A component was added to the object or taken off it.
    virtual void OnComponentsChanged() {}

private:
    friend class GameObject;
    friend class World;

    void Attach(Transform* newParent);
    void Detach();
    void MarkStale();
    void UpdateMatrix() const;

    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale{1};
    Transform* parent = nullptr;
    std::vector<Transform*> children;

    /// Invariant: the descendants of a stale transform are stale.
    mutable bool isStale = true;
    mutable Matrix4 localToWorld{1};
};

} // namespace Platform
