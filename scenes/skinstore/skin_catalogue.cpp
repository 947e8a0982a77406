#include "scenes/board/board_templates.h"
#include "scenes/environment/environment.h"
#include "scenes/skinstore/skin_store.h"
#include "screens/skinstore/skin_preview_3d.h"
#include "screens/skinstore/ui_skin_store.h"

#include "framework/ui/pages/ui_controller.h"

#include "platform/core/clock.h"
#include "platform/scene/models/model.h"
#include "platform/scene/visuals/blob_shadow.h"

namespace Scenes {
namespace {

using Corvane::SkinStore::PreviewType;
using Corvane::SkinStore::SkinPreview3D;
using Corvane::SkinStore::SkinStoreDatabase;
using Corvane::SkinStore::SkinStoreProductData;
using Corvane::SkinStore::SkinTab;
using Corvane::SkinStore::TabData;
using Corvane::SkinStore::UISkinStore;
using Price = SkinStoreProductData::PurchaseType;

struct EnvironmentSkin {
    std::string id;
    EnvironmentLook look;
    Color floor;
    Color border;
    Price price;
    int cost;
};

/// Town first: it is what a new player plays on.
const std::vector<EnvironmentSkin>& EnvironmentSkinList() {
    static const std::vector<EnvironmentSkin> list{
        {"environment_town", {}, Color::Hex(0xEDE8F5), Color::Hex(0xB9B0D0), Price::InGameCurrency, 0},
        {"environment_beach",
         {"lane_beach", "bus_stop_beach", "dock_beach"},
         // Pale sea-glass cells on the sand, so that the board stands apart from the beach around it.
         Color::Hex(0xDDF2EC),
         Color::Hex(0x7DBFB4),
         Price::InGameCurrency,
         300},
        {"environment_snow",
         {"lane_snow", "bus_stop_snow", "dock_snow"},
         // Bright cells with a deep blue rim on blue-grey snow, so that the board does not wash out into it.
         Color::Hex(0xFAFCFF),
         Color::Hex(0x6F8FC2),
         Price::RewardedVideo,
         3},
    };
    return list;
}

struct BusSkin {
    std::string id;
    std::string model;
    Price price;
    int cost;
};

const std::vector<BusSkin>& BusSkinList() {
    static const std::vector<BusSkin> list{
        {"bus_open_top", "bus", Price::InGameCurrency, 0},
        {"bus_double_decker", "bus_double_decker", Price::InGameCurrency, 200},
        {"bus_school", "bus_school", Price::InGameCurrency, 350},
        {"bus_tram", "bus_tram", Price::RewardedVideo, 2},
        {"bus_camper", "bus_camper", Price::InGameCurrency, 500},
        {"bus_retro", "bus_retro", Price::RewardedVideo, 3},
        {"bus_monster", "bus_monster", Price::InGameCurrency, 800},
    };
    return list;
}

constexpr LevelElement::Type PREVIEW_COLOUR = LevelElement::Type::Block_Blue;

/// The bus that the 3D preview turns on its stand.
Prefab BusPreviewModel(const std::string& model) {
    return Prefab("Bus preview " + model, [model](GameObject& root) {
        MeshRenderer& shape = Model::Instantiate(model, &root.GetTransform(),
                                                 Material::CreateOutlined(ElementColor(PREVIEW_COLOUR)));
        MaterialPropertyBlock block;
        block.SetFloat(Shader::OUTLINE_WIDTH, 2.5f);
        shape.SetPropertyBlock(block);
        root.AddComponent<BlobShadow>().size = {4.1f, 1.7f};
    });
}

/// Turns the shown model slowly, so the player sees it from every side.
class Turntable final : public Component {
public:
    float degreesPerSecond = 24;
    void EachFrame() override {
        GetTransform().SetLocalEulerAngles({0, angle += degreesPerSecond * Time::DeltaTime(), 0});
    }

private:
    float angle = -30;
};

/// Points the preview camera so that the stand shows where the page puts its 2D picture, and at the size
/// the page's pictures have: the page's units, not the screen's height, set the view's height. The
/// camera draws the whole screen into the page's raw image, so a spot on the texture is that spot on
/// the screen.
class PreviewFraming final : public Component {
public:
    /// What the aim falls on, in the stage's space: the middle of the stand and the bus on it.
    Vector3 aim{0, 0.2f, 0};
    /// The view's height on a page as tall as the canvas's reference, 1920 units.
    float referenceFieldOfView = 40;
    static constexpr float REFERENCE_PAGE_HEIGHT = 1920;

    void EachLateFrame() override {
        const UISkinStore* page = Corvane::UIController::TryGetPage<UISkinStore>();
        auto* camera = Object().GetComponent<Camera>();
        if (!page || !page->preview2DImage || !camera) return;
        const RectTransform& root = RectTransform::Of(page->Object());
        const Rect screen = root.WorldBounds();
        if (screen.IsEmpty() || root.Size().y <= 0) return;
        const float spotY = RectTransform::Of(page->preview2DImage->Object()).WorldCenter().y;
        const float aboveMiddle = (spotY - screen.Center().y) / (screen.height / 2);

        const float halfView =
            std::tan(glm::radians(referenceFieldOfView / 2)) * root.Size().y / REFERENCE_PAGE_HEIGHT;
        camera->fieldOfView = glm::degrees(2 * std::atan(halfView));
        // Looks down at the aim, then further down by the angle at which the spot stands above the middle.
        const Vector3 toAim = aim - GetTransform().LocalPosition();
        const float down = std::atan2(-toAim.y, std::hypot(toAim.x, toAim.z));
        const float lift = std::atan(aboveMiddle * halfView);
        GetTransform().SetLocalEulerAngles({glm::degrees(down + lift), 0, 0});
    }
};

/// A stand far below the level with a camera that looks down on it at three quarters.
Prefab BusPreviewStage() {
    return Prefab("Bus preview stage", [](GameObject& root) {
        auto& preview = root.AddComponent<SkinPreview3D>();
        GameObject& stand = GameObject::Create("Stand", &root.GetTransform());
        Model::Instantiate("preview_stand", &stand.GetTransform(), Material::CreateOutlined(Palette::CREAM));
        GameObject& turntable = GameObject::Create("Turntable", &root.GetTransform());
        turntable.AddComponent<Turntable>();
        preview.prefabParent = turntable.GetTransform();

        GameObject& eye = GameObject::Create("Preview camera", &root.GetTransform());
        // Looking down at 22 degrees from 22 units; the framing pitches it so that the stand shows in
        // the page's preview area, above the product panel.
        eye.GetTransform().SetLocalPosition({0, 8.9f, -20.4f});
        eye.GetTransform().SetLocalEulerAngles({35, 0, 0});
        auto& camera = eye.AddComponent<Camera>();
        camera.fieldOfView = 40;
        eye.AddComponent<PreviewFraming>();
        camera.backgroundColor = Color::Hex(0xCFE8FF);
        preview.previewCamera = camera;
    });
}

} // namespace

std::shared_ptr<Stavoro::EnvironmentSkinsDatabase> EnvironmentSkinsCatalogue() {
    auto database = std::make_shared<Stavoro::EnvironmentSkinsDatabase>();
    for (const EnvironmentSkin& entry : EnvironmentSkinList()) {
        Stavoro::EnvironmentSkinData& skin = database->skins.emplace_back();
        skin.id = entry.id;
        skin.previewSprite = "skins/" + entry.id;
        skin.environmentPrefab = EnvironmentPrefab(entry.look);
        skin.tileData = BoardTiles(entry.floor, entry.border);
    }
    return database;
}

std::shared_ptr<Stavoro::BusSkinsDatabase> BusSkinsCatalogue() {
    auto database = std::make_shared<Stavoro::BusSkinsDatabase>();
    for (const BusSkin& entry : BusSkinList()) {
        Stavoro::BusSkinData& skin = database->skins.emplace_back();
        skin.id = entry.id;
        skin.previewSprite = "skins/" + entry.id;
        for (LevelElement::Type type : PassengerColours())
            skin.busData.push_back({type, BusPrefab(type, entry.model)});
    }
    return database;
}

SkinStoreDatabase SkinStoreCatalogue() {
    SkinStoreDatabase database;
    database.coinsForAdsAmount = 100;
    database.tabs = {
        TabData{.uniqueId = "tab_world",
                .name = "Skins_world",
                .type = SkinTab::World,
                .previewType = PreviewType::Preview_2D,
                .backgroundColor = Color::Hex(0xBFE6FF),
                .panelColor = Color::Hex(0xFFF6E0),
                .tabActiveColor = Color::Hex(0xFFC421),
                .tabDisabledColor = Color::Hex(0xC9C2DE),
                .productBackgroundColor = Color::Hex(0xDDF0FF)},
        TabData{.uniqueId = "tab_bus",
                .name = "Skins_bus",
                .type = SkinTab::Bus,
                .previewType = PreviewType::Preview_3D,
                .previewPrefab = BusPreviewStage(),
                .backgroundColor = Color::Hex(0xCFE8FF),
                .panelColor = Color::Hex(0xFFF6E0),
                .tabActiveColor = Color::Hex(0xFFC421),
                .tabDisabledColor = Color::Hex(0xC9C2DE),
                .productBackgroundColor = Color::Hex(0xFFE7C2)},
    };
    int id = 0;
    auto add = [&](int tab, const std::string& skinId, Price price, int cost, Prefab preview) {
        SkinStoreProductData& product = database.products.emplace_back();
        product.uniqueId = "product_" + skinId;
        product.id = id++;
        product.tabId = tab;
        product.name = skinId;
        product.openedSprite = "skins/" + skinId;
        product.lockedSprite = "skins/" + skinId;
        product.skinId = skinId;
        product.previewPrefab = std::move(preview);
        product.purchaseType = price;
        product.cost = std::max(cost, 1);
    };
    for (const EnvironmentSkin& skin : EnvironmentSkinList()) add(0, skin.id, skin.price, skin.cost, {});
    for (const BusSkin& skin : BusSkinList())
        add(1, skin.id, skin.price, skin.cost, BusPreviewModel(skin.model));
    return database;
}

} // namespace Scenes
