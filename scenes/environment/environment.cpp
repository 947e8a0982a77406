/*
 * Builds the world around the board from code: the lane with its stop sign and bus points, the
 * dock with its slots, the buses with their flags, and the slot highlight burst. Each prefab wraps
 * a function that fills the root it is given, and that function creates the models, adds the
 * components and stores references to both in the behaviours' fields. Model parts are found by
 * name, so the names here must match those in the models. The two animator controllers are built
 * once and shared, while materials are created anew at each build.
 */
#include "scenes/environment/environment.h"

#include "gameplay/buses/bus_behavior.h"
#include "gameplay/dock/dock_behavior.h"
#include "platform/scene/animator.h"
#include "platform/scene/models/model.h"
#include "platform/scene/particle_system.h"
#include "platform/scene/sprite.h"
#include "platform/scene/visuals/blob_shadow.h"
#include "platform/scene/visuals/sprite_renderer.h"
#include "scenes/kit/kit.h"

#include <array>

namespace Scenes {
namespace {

using Stavoro::BusBehavior;
using Stavoro::BusSkinData;
using Stavoro::BusStateMachine;
using Stavoro::DockBehavior;
using Stavoro::EnvironmentBehavior;
using Stavoro::EnvironmentSkinData;
using Stavoro::Flag;
using Stavoro::SlotBehavior;
using Type = LevelElement::Type;

// Each entry needs its own case in ElementColor, or its bus turns out white.
constexpr std::array PASSENGER_COLOURS{
    Type::Block_Red,        Type::Block_Green,  Type::Block_Pink, Type::Block_Blue,      Type::Block_Yellow,
    Type::Block_Lime_Green, Type::Block_Purple, Type::Block_Gray, Type::Block_Navy_Blue, Type::Block_Orange,
};

// Used for the bus and its flag alike, so that the two read as one object; the lane, the sign and
// the dock take the thinner scenery width below.
constexpr float BUS_OUTLINE_WIDTH = 2.5f;
constexpr float SCENERY_OUTLINE_WIDTH = 1.8f;

/// Slot sprites lie on the platform, under every shadow.
constexpr int SLOT_SORTING_ORDER = -20;
constexpr float PLATFORM_TOP = 0.11f;
// Measured from the slot's own origin, which is already at PLATFORM_TOP: the back sprite lies at
// 0.11 + 0.012 = 0.122 above the dock's origin, just clear of the surface.
constexpr float SLOT_MARK_HEIGHT = 0.012f;
constexpr float FLAG_SCALE = 1.6f;

/// The flag's label and tick, in UI units of a world canvas a hundredth of a unit each.
constexpr Vector2 FLAG_LABEL_SIZE{60, 40};
// A label of 60 by 40 units comes out at 0.6 by 0.4, before the flag model's own FLAG_SCALE
// enlarges it.
constexpr float WORLD_CANVAS_SCALE = 0.01f;
constexpr float GREEN_TICK_SCALE = 0.6f;

/// The bus rocks back as it pulls away and dips forward as it brakes.
std::shared_ptr<const AnimatorController> BusAnimator() {
    // Built on the first call and shared by all buses afterwards, so it must hold nothing that
    // belongs to a single bus.
    static const auto controller = [] {
        // Both key lists begin and end with no rotation, so the return to Idle makes no jump. The
        // smaller swing of opposite sign before the end, such as 3.5 and then -0.8, lets the body
        // settle. The track turns the part named Body, which the bus model has to provide.
        auto rock = [](std::string name, std::vector<AnimationTrack::Key> keys) {
            return AnimatorState{.name = NameId(name),
                                 .duration = 0.55f,
                                 .loop = false,
                                 .tracks = {{.part = "Body",
                                             .property = AnimationTrack::Property::Rotation,
                                             .keys = std::move(keys)}}};
        };
        AnimatorLayer layer{.name = "Base"};
        layer.states = {
            {.name = "Idle"},
            rock("Start", {{0, {}}, {0.35f, {0, 0, 3.5f}}, {0.75f, {0, 0, -0.8f}}, {1, {}}}),
            rock("Break", {{0, {}}, {0.3f, {0, 0, -4}}, {0.7f, {0, 0, 1.2f}}, {1, {}}}),
        };
        // The first two name no source state and wait for the condition of the same name; the last
        // two lead back to Idle once the clip has run out.
        layer.transitions = {
            {.to = "Start", .when = {"Start"}, .blendTime = 0.05f},
            {.to = "Break", .when = {"Break"}, .blendTime = 0.05f},
            {.from = "Start", .to = "Idle", .atEnd = true},
            {.from = "Break", .to = "Idle", .atEnd = true},
        };
        auto built = std::make_shared<AnimatorController>();
        built->layers.push_back(std::move(layer));
        return built;
    }();
    return controller;
}

/// The flag flutters back once when asked.
std::shared_ptr<const AnimatorController> FlagAnimator() {
    static const auto controller = [] {
        // The same track is made for both faces of the flag, so the flutter shows whichever of
        // them is active.
        auto flutter = [](std::string part) {
            return AnimationTrack{.part = std::move(part),
                                  .property = AnimationTrack::Property::Rotation,
                                  .keys = {{0, {}}, {0.25f, {0, -25, 0}}, {0.6f, {0, 12, 0}}, {1, {}}}};
        };
        AnimatorLayer layer{.name = "Base"};
        layer.states = {{.name = "Idle"},
                        {.name = "FlagShakeBack",
                         .duration = 0.5f,
                         .loop = false,
                         .tracks = {flutter("Normal"), flutter("Green")}}};
        // This is just the way back to Idle. No transition leads into FlagShakeBack, so it has to
        // be started by its name.
        layer.transitions = {{.from = "FlagShakeBack", .to = "Idle", .atEnd = true}};
        auto built = std::make_shared<AnimatorController>();
        built->layers.push_back(std::move(layer));
        return built;
    }();
    return controller;
}

// An empty child that marks a place; the position is relative to the parent, not to the world.
Transform& Point(Transform& parent, std::string name, Vector3 position) {
    Transform& point = GameObject::Create(std::move(name), &parent).GetTransform();
    point.SetLocalPosition(position);
    return point;
}

// The quarter turn about x lays the sprite flat. It stays at the parent's origin, so the caller
// has to lift it off the surface, and the order decides which of two overlapping sprites is drawn
// on top.
SpriteRenderer& GroundSprite(Transform& parent, std::string name, std::string_view sprite, int order) {
    GameObject& object = GameObject::Create(std::move(name), &parent);
    object.GetTransform().SetLocalEulerAngles({90, 0, 0});
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.sprite = Sprite::Load(sprite);
    renderer.sortingOrder = order;
    return renderer;
}

// Expects parts named Normal and Green in the flag model, as the search results are used at once.
// The flag is left fully wired but hidden, with its normal face ready to be seen when flagParent
// is activated.
void BuildFlag(BusBehavior& bus, Transform& mount) {
    MeshRenderer& model = Model::Instantiate("bus_flag", &mount, Material::CreateOutlined(Palette::CREAM));
    model.GetTransform().SetLocalScale(FLAG_SCALE);
    // The width goes on this renderer through a property block, which leaves the material itself
    // unchanged.
    model.SetPropertyBlock([] {
        MaterialPropertyBlock block;
        block.SetFloat(Shader::OUTLINE_WIDTH, BUS_OUTLINE_WIDTH);
        return block;
    }());
    // The component sits on the bus and not on the flag model, so it stays on an active object
    // while flagParent is switched off.
    auto& flag = bus.Object().AddComponent<Flag>();
    bus.flag = flag;
    flag.flagParent = model.Object();
    flag.normalFlag = model.GetTransform().FindDescendant("Normal")->Object();
    flag.greenFlag = model.GetTransform().FindDescendant("Green")->Object();
    flag.finalScaleOfGreenTick = GREEN_TICK_SCALE;
    auto& flagAnimator = model.Object().AddComponent<Animator>();
    flagAnimator.controller = FlagAnimator();
    flag.flagAnimator = flagAnimator;
    flag.greenFlag->SetActive(false);

    // As a child of the normal face, the label turns with it in the flutter and disappears when
    // that face is deactivated. The tick below hangs from the green face in the same way.
    RectTransform& label = RectTransform::Create("Flag label", &flag.normalFlag->GetTransform());
    label.SetLocalPosition({0.31f, 0, -0.04f});
    label.SetLocalScale(WORLD_CANVAS_SCALE);
    label.SetSizeDelta(FLAG_LABEL_SIZE);
    label.Object().AddComponent<Canvas>().renderMode = RenderMode::WorldSpace;
    flag.reserveFlagText = Label(label, {"R1"}, 34, Fill());

    // The return type is spelled out because a deduced one would drop the reference and yield a
    // copy, while the flag has to point at the tick that is in the scene.
    SpriteRenderer& tick = [&]() -> SpriteRenderer& {
        GameObject& object = GameObject::Create("Tick", &flag.greenFlag->GetTransform());
        object.GetTransform().SetLocalPosition({0.31f, 0, -0.05f});
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.sprite = Sprite::Load("dock/tick");
        return renderer;
    }();
    flag.greenTick = tick.GetTransform();
    flag.flagParent->SetActive(false);
}

// The model must contain EnterPosition, Seat1 to Seat3 and FlagMount. The flag comes last because
// BuildFlag writes into the finished BusBehavior and needs the mount from the model.
void BuildBus(GameObject& root, Type type, const std::string& modelName) {
    MeshRenderer& model =
        Model::Instantiate(modelName, &root.GetTransform(), Material::CreateOutlined(ElementColor(type)));
    MaterialPropertyBlock block;
    block.SetFloat(Shader::OUTLINE_WIDTH, BUS_OUTLINE_WIDTH);
    model.SetPropertyBlock(block);
    root.AddComponent<BlobShadow>().size = {4.1f, 1.7f};

    auto& animator = root.AddComponent<Animator>();
    animator.controller = BusAnimator();
    root.AddComponent<BusStateMachine>();
    auto& bus = root.AddComponent<BusBehavior>();
    bus.animator = animator;
    const Transform& shape = model.GetTransform();
    bus.enterPosition = shape.FindDescendant("EnterPosition");
    // The order of the names sets the order of the seats: Seat1 becomes index 0 and Seat3 index 2.
    for (std::string_view seat : {"Seat1", "Seat2", "Seat3"})
        bus.seats.emplace_back(shape.FindDescendant(seat));
    BuildFlag(bus, *shape.FindDescendant("FlagMount"));
}

void BuildDock(Transform& environment, EnvironmentBehavior& behavior, const std::string& dockModel) {
    GameObject& object = GameObject::Create("Dock", &environment);
    object.GetTransform().SetLocalPosition({0, 0, Lane::DOCK_Z});
    MeshRenderer& platform =
        Model::Instantiate(dockModel, &object.GetTransform(), Material::CreateOutlined(Palette::CREAM));
    MaterialPropertyBlock block;
    block.SetFloat(Shader::OUTLINE_WIDTH, SCENERY_OUTLINE_WIDTH);
    platform.SetPropertyBlock(block);
    behavior.dock = object.AddComponent<DockBehavior>();

    // Centres the row on the dock. Slots run from the highest x to the lowest: with five of them,
    // for example, the first stands two steps to the positive side, the third at 0 and the fifth
    // two steps to the negative side.
    const float first = Lane::SLOT_STEP * (Lane::SLOT_COUNT - 1) / 2;
    for (int index = 0; index < Lane::SLOT_COUNT; ++index) {
        Transform& slotObject = Point(object.GetTransform(), "Slot " + std::to_string(index + 1),
                                      {first - Lane::SLOT_STEP * float(index), PLATFORM_TOP, 0});
        auto& slot = slotObject.Object().AddComponent<SlotBehavior>();
        slot.backImage = GroundSprite(slotObject, "Back", "dock/slot", SLOT_SORTING_ORDER);
        slot.backImage->GetTransform().SetLocalPosition({0, SLOT_MARK_HEIGHT, 0});
        // The fill lies 0.002 above the back sprite and one sorting order later, so it covers it
        // without flicker. It starts inactive, which leaves a new slot showing its back alone.
        slot.coloredImage = GroundSprite(slotObject, "Colour", "dock/slot_fill", SLOT_SORTING_ORDER + 1);
        slot.coloredImage->GetTransform().SetLocalPosition({0, SLOT_MARK_HEIGHT + 0.002f, 0});
        slot.coloredImage->Object().SetActive(false);
    }
}

void BuildEnvironment(GameObject& root, const EnvironmentLook& look) {
    Transform& environment = root.GetTransform();
    auto& behavior = root.AddComponent<EnvironmentBehavior>();

    Transform& lane = Point(environment, "Lane", {0, 0, Lane::LANE_Z});
    MeshRenderer& road = Model::Instantiate(look.lane, &lane, Material::CreateOutlined(Palette::CREAM));
    MaterialPropertyBlock block;
    block.SetFloat(Shader::OUTLINE_WIDTH, SCENERY_OUTLINE_WIDTH);
    road.SetPropertyBlock(block);

    // Placed relative to the collecting point, so the sign moves along when COLLECT_X or LANE_Z
    // changes.
    Transform& sign = Point(environment, "Bus stop", {Lane::COLLECT_X + 2.9f, 0, Lane::LANE_Z - 1.75f});
    Model::Instantiate(look.stop, &sign, Material::CreateOutlined(Palette::CREAM)).SetPropertyBlock(block);
    sign.Object().AddComponent<BlobShadow>().size = {0.4f, 0.4f};

    // The bus points share one height and one z and differ in x alone, so a path from one to the
    // next runs straight along the lane.
    behavior.busSpawnPos = Point(environment, "Bus spawn", {Lane::SPAWN_X, 0, Lane::LANE_Z});
    behavior.busWaitPos = Point(environment, "Bus wait", {Lane::WAIT_X, 0, Lane::LANE_Z});
    behavior.busCollectPos = Point(environment, "Bus collect", {Lane::COLLECT_X, 0, Lane::LANE_Z});
    behavior.busExitPos = Point(environment, "Bus exit", {Lane::EXIT_X, 0, Lane::LANE_Z});
    // A separate object at the same place as the collecting point; both read COLLECT_X, so a
    // change to it keeps them together.
    behavior.stavoroPos = Point(environment, "Stop point", {Lane::COLLECT_X, 0, Lane::LANE_Z});
    BuildDock(environment, behavior, look.dock);
}

Prefab SlotHighlightPrefab() {
    return Prefab("Slot Highlight", [](GameObject& root) {
        auto& system = root.AddComponent<ParticleSystem>();
        system.sprite = Sprite::Load("particles/sparkle");
        // A reference into the component, so the assignments below take effect on the system
        // itself and not on a copy.
        ParticleSettings& settings = system.settings;
        settings.duration = 0.3f;
        settings.burst = 14;
        settings.radius = 0.2f;
        settings.coneAngle = 75;
        settings.lifetime = {0.45f, 0.7f};
        settings.speed = {2.2f, 3.6f};
        settings.size = {0.22f, 0.4f};
        settings.spin = {-180, 180};
        settings.gravity = 4;
        settings.drag = 2;
        settings.colors = {Palette::CREAM, Palette::GOLD, Color::White()};
        settings.sizeOverLife = AnimationCurve::Linear({{0, 1}, {1, 0.3f}});
        // Sparkles stay opaque for the first 70 percent of their life: one with a lifetime of 0.7
        // starts to fade at 0.49, while it has been shrinking from the start.
        settings.alphaOverLife = AnimationCurve::Linear({{0, 1}, {0.7f, 1}, {1, 0}});
    });
}

} // namespace

// Types that are not passenger colours, such as walls and spawners, fall through to white.
Color ElementColor(LevelElement::Type type) {
    switch (type) {
    case Type::Block_Red: return Color::Hex(0xED3B3B);
    case Type::Block_Green: return Color::Hex(0x1A994D);
    case Type::Block_Pink: return Color::Hex(0xFF8CC7);
    case Type::Block_Blue: return Color::Hex(0x3399FF);
    case Type::Block_Yellow: return Color::Hex(0xFFD926);
    case Type::Block_Lime_Green: return Color::Hex(0x9EEB33);
    case Type::Block_Purple: return Color::Hex(0x994DE6);
    case Type::Block_Gray: return Color::Hex(0x9EA3AD);
    case Type::Block_Navy_Blue: return Color::Hex(0x21338C);
    case Type::Block_Orange: return Color::Hex(0xFF8C1A);
    default: return Color::White();
    }
}

// The look is captured by value, since the build function may run after the caller's object is
// gone.
Prefab EnvironmentPrefab(const EnvironmentLook& look) {
    return Prefab("Environment", [look](GameObject& root) { BuildEnvironment(root, look); });
}

// The model name is copied into a string for the same reason: a captured view could outlive the
// text it points to.
Prefab BusPrefab(LevelElement::Type type, std::string_view model) {
    return Prefab("Bus " + std::string(EnumName(type)),
                  [type, name = std::string(model)](GameObject& root) { BuildBus(root, type, name); });
}

// The span points into a constant with static storage, so callers may keep it.
std::span<const LevelElement::Type> PassengerColours() {
    return PASSENGER_COLOURS;
}

Particle SlotHighlightParticle() {
    return Particle("Slot Highlight", SlotHighlightPrefab());
}

} // namespace Scenes
