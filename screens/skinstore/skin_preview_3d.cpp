#include "screens/skinstore/skin_preview_3d.h"

namespace Corvane::SkinStore {

void SkinPreview3D::Init() {
    GetTransform().SetPosition(spawnPosition);
    if (!previewCamera) return;
    // Sized before the camera takes it as its target, so the texture matches the screen's shape.
    const Vector2Int size = previewCamera->PixelSize();
    texture = std::make_shared<Platform::Texture>(size, Platform::Texture::Format::RenderTarget);
    previewCamera->targetTexture = texture;
}

void SkinPreview3D::SpawnProduct(const SkinStoreProductData& data) {
    if (prefab) Destroy(*prefab);
    prefab = nullptr;
    if (!data.previewPrefab || !prefabParent) return;
    GameObject& shown = data.previewPrefab.Instantiate(prefabParent);
    Transform& transform = shown.GetTransform();
    transform.SetLocalPosition({});
    transform.SetLocalRotation(Quaternion(1, 0, 0, 0));
    transform.SetLocalScale(Vector3(1));
    prefab = shown;
}

} // namespace Corvane::SkinStore
