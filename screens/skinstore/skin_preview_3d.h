#pragma once

#include "framework/common.h"
#include "platform/scene/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/texture.h"
#include "screens/skinstore/skin_store_data.h"

#include <memory>

namespace Corvane::SkinStore {

/// A small stage far from the level, whose camera draws one product's model into a texture for the page.
class SkinPreview3D : public Component {
public:
    Ref<Camera> previewCamera;
    Ref<Transform> prefabParent;
    /// Far enough from the board that the camera sees nothing of it.
    Vector3 spawnPosition{0, -200, 0};

    Transform* PrefabParent() const { return prefabParent; }
    const std::shared_ptr<Platform::Texture>& Texture() const { return texture; }
    GameObject* Prefab() const { return prefab; }

    virtual void Init();
    virtual void SpawnProduct(const SkinStoreProductData& data);

private:
    std::shared_ptr<Platform::Texture> texture;
    Ref<GameObject> prefab;
};

/// A preview stage that holds no rules of its own.
class DummySkinPreview3D final : public SkinPreview3D {};

} // namespace Corvane::SkinStore
