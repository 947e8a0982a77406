/*
 * Builds the board's templates in code: passengers with their animations, tile pieces, a puff
 * effect and the database that collects levels and elements. BoardDatabase makes one passenger
 * prefab per colour, and each prefab's build function assembles collider, shadow, model, animator
 * and dust trail before handing them to the behaviour. The animations are lists of keyed tracks
 * that address body parts by name, gathered into one layer whose transitions depend on two bools.
 * All passengers share a single controller, so a change to a state affects every colour.
 */
#include "scenes/board/board_templates.h"

#include "scenes/environment/environment.h"

#include "gameplay/elements/humanoid_character_behavior.h"
#include "gameplay/levels/level_files.h"
#include "platform/scene/models/model.h"
#include "platform/scene/particle_system.h"
#include "platform/scene/physics.h"
#include "platform/scene/visuals/blob_shadow.h"

namespace Scenes {
namespace {

using Key = AnimationTrack::Key;
using Property = AnimationTrack::Property;

// The outline width a passenger's material is created with; the wider value below is passed to the
// behaviour.
constexpr float OUTLINE_DISABLED = 1.5f;
/// A bold ink line marks who can leave; the blocked have none.
constexpr float OUTLINE_ACTIVE = 4.5f;

/// The box that a tap hits: a little wider than the figure, so that a quick thumb still finds it.
constexpr Vector3 TAP_BOX_CENTER{0, 0.55f, 0};
// The centre's height of 0.55 is half of 1.1, so the box stands on the root's origin. Change the
// two together to keep it there.
constexpr Vector3 TAP_BOX_SIZE{0.9f, 1.1f, 0.9f};
constexpr Vector2 SHADOW_SIZE{0.62f, 0.62f};

// One track drives one property of one part, so a part that both turns and stretches needs two
// tracks.
AnimationTrack Track(std::string part, Property property, std::vector<Key> keys) {
    return {.part = std::move(part), .property = property, .keys = std::move(keys)};
}

/// A swing that starts and ends at rest: `amount` one way at a quarter, the other at three quarters.
std::vector<Key> Swing(Vector3 amount) {
    // Key times run from 0 to 1 whatever the state's duration. An amount of 3 gives 0, 3, 0, -3,
    // 0, and the equal ends let the loop repeat without a jump.
    return {{0, {}}, {0.25f, amount}, {0.5f, {}}, {0.75f, -amount}, {1, {}}};
}

/// A bounce that peaks twice in one loop, as the feet take turns.
std::vector<Key> Bounce(Vector3 amount) {
    // The second peak keeps its sign, unlike in Swing. Played together, the body is highest at
    // 0.25 and 0.75, just when swinging legs are furthest apart.
    return {{0, {}}, {0.25f, amount}, {0.5f, {}}, {0.75f, amount}, {1, {}}};
}

std::vector<Key> Hold(Vector3 value) {
    // Two equal keys keep the part at this value for the whole loop.
    return {{0, value}, {1, value}};
}

/// Arms out to the side to hold a neighbour's hand, with a gentle sway of the body.
AnimatorState HoldingHands(const char* name, bool leftArm, bool rightArm) {
    // Level with the shoulders and long enough to meet the neighbour's hand across the gap between cells,
    // so that the link reads on a small phone.
    constexpr float REACH = 86;
    constexpr Vector3 LONG_ARM{1.3f, 1.7f, 1.3f};
    // The three hand-holding states carry the same tag, so they can be recognised as a kind
    // without comparing their names.
    AnimatorState state{.name = name, .tag = HumanoidCharacterBehavior::HOLDING_HAND_TAG, .duration = 1.6f};
    state.tracks.push_back(Track("Body", Property::Rotation, Swing({0, 0, 3})));
    // An arm that is not held out gets no track at all in this state. The two arms use opposite
    // signs because they mirror each other.
    if (leftArm) {
        state.tracks.push_back(Track("LeftArm", Property::Rotation, Hold({0, 0, -REACH})));
        state.tracks.push_back(Track("LeftArm", Property::Scale, Hold(LONG_ARM)));
    }
    if (rightArm) {
        state.tracks.push_back(Track("RightArm", Property::Rotation, Hold({0, 0, REACH})));
        state.tracks.push_back(Track("RightArm", Property::Scale, Hold(LONG_ARM)));
    }
    return state;
}

AnimatorLayer BodyLayer() {
    AnimatorState idle{.name = HumanoidCharacterBehavior::ANIMATOR_IDLE_ANIMATION, .duration = 2.2f};
    // The arms have opposite amounts, so they move outwards and inwards together rather than both
    // leaning to one side.
    idle.tracks = {Track("Body", Property::Position, Bounce({0, 0.04f, 0})),
                   Track("Head", Property::Rotation, Swing({0, 0, 4})),
                   Track("LeftArm", Property::Rotation, Swing({0, 0, -5})),
                   Track("RightArm", Property::Rotation, Swing({0, 0, 5}))};

    // Blocked: slumped a little lower and rounder, head bowed and arms hanging, breathing slowly. It must
    // read at a glance, beside the bouncing idle of those who can leave.
    AnimatorState waiting{.name = HumanoidCharacterBehavior::ANIMATOR_WAITING_ANIMATION, .duration = 3.2f};
    // The width grows as the height shrinks, from 1.05 by 0.88 to 1.06 by 0.86, so the body seems
    // to squash rather than change in bulk. The last key repeats the first to close the loop.
    waiting.tracks = {
        Track("Body", Property::Scale,
              {{0, {1.05f, 0.88f, 1.05f}}, {0.5f, {1.06f, 0.86f, 1.06f}}, {1, {1.05f, 0.88f, 1.05f}}}),
        Track("Head", Property::Rotation, Hold({18, 0, 0})),
        Track("LeftArm", Property::Rotation, Hold({0, 0, 10})),
        Track("RightArm", Property::Rotation, Hold({0, 0, -10}))};

    AnimatorState walk{.name = "Movement", .duration = 0.46f};
    // Each arm swings against the leg on its own side: at a quarter the left leg is at 35 and the
    // left arm at -30, with the right side reversed.
    walk.tracks = {Track("Body", Property::Position, Bounce({0, 0.05f, 0})),
                   Track("Body", Property::Rotation, Swing({0, 0, 3})),
                   Track("LeftLeg", Property::Rotation, Swing({35, 0, 0})),
                   Track("RightLeg", Property::Rotation, Swing({-35, 0, 0})),
                   Track("LeftArm", Property::Rotation, Swing({-30, 0, 0})),
                   Track("RightArm", Property::Rotation, Swing({30, 0, 0}))};

    // Along the dock they hop sideways rather than walk.
    AnimatorState slotWalk{.name = HumanoidCharacterBehavior::ANIMATOR_MOVEMENT_SLOT_ANIMATION,
                           .duration = 0.3f};
    // One peak at the half makes a single hop per loop. Both sides spread by mirrored amounts, so
    // the same state suits a move to the left or to the right.
    slotWalk.tracks = {Track("Body", Property::Position, {{0, {}}, {0.5f, {0, 0.09f, 0}}, {1, {}}}),
                       Track("LeftLeg", Property::Rotation, {{0, {}}, {0.5f, {0, 0, -12}}, {1, {}}}),
                       Track("RightLeg", Property::Rotation, {{0, {}}, {0.5f, {0, 0, 12}}, {1, {}}}),
                       Track("LeftArm", Property::Rotation, {{0, {}}, {0.5f, {0, 0, -25}}, {1, {}}}),
                       Track("RightArm", Property::Rotation, {{0, {}}, {0.5f, {0, 0, 25}}, {1, {}}})};

    AnimatorState sitting{.name = HumanoidCharacterBehavior::ANIMATOR_SITTING_ANIMATION, .duration = 2.4f};
    // The legs need a position as well as a rotation track: they are turned by 80 and also shifted
    // down and forward. Only the head keeps moving.
    sitting.tracks = {Track("Body", Property::Position, Hold({0, -0.12f, 0})),
                      Track("LeftLeg", Property::Position, Hold({0, -0.06f, 0.04f})),
                      Track("RightLeg", Property::Position, Hold({0, -0.06f, 0.04f})),
                      Track("LeftLeg", Property::Rotation, Hold({-80, 0, 0})),
                      Track("RightLeg", Property::Rotation, Hold({-80, 0, 0})),
                      Track("Head", Property::Rotation, Swing({0, 0, 3})),
                      Track("LeftArm", Property::Rotation, Hold({-25, 0, -8})),
                      Track("RightArm", Property::Rotation, Hold({-25, 0, 8}))};

    AnimatorLayer layer{.name = "Base"};
    // The layer receives copies, so later edits to the local states would have no effect. The
    // state named "Right" raises the left arm and "Left" raises the right one; go by the flags.
    // The transitions below refer to these names, so a rename has to be made in both places.
    layer.states = {idle,
                    waiting,
                    walk,
                    slotWalk,
                    sitting,
                    HoldingHands("Right", true, false),
                    HoldingHands("Left", false, true),
                    HoldingHands("Middle", true, true)};

    // The transitions lead only to the walk, the slot hop and idle. Waiting, sitting and the
    // hand-holding states are not the target of any of them, so they have to be entered by other
    // means.
    const NameId moving = HumanoidCharacterBehavior::ANIMATOR_MOVEMENT_BOOL;
    const NameId slots = HumanoidCharacterBehavior::ANIMATOR_SLOTS_BOOL;
    const NameId idleName = HumanoidCharacterBehavior::ANIMATOR_IDLE_ANIMATION;
    const NameId waitingName = HumanoidCharacterBehavior::ANIMATOR_WAITING_ANIMATION;
    const NameId slotName = HumanoidCharacterBehavior::ANIMATOR_MOVEMENT_SLOT_ANIMATION;
    // A seated passenger stays seated; from any other state the walk bool takes over, and ending it
    // returns to idle.
    for (const NameId from :
         {idleName, waitingName, NameId("Right"), NameId("Left"), NameId("Middle"), slotName})
        layer.transitions.push_back({.from = from, .to = "Movement", .when = {moving}, .unless = {slots}});
    // The slots bool separates this group from the one above, so the two do not compete. Each also
    // lists the other's target as a source, which lets a moving passenger switch between walking
    // and hopping without passing through idle.
    for (const NameId from :
         {idleName, waitingName, NameId("Right"), NameId("Left"), NameId("Middle"), NameId("Movement")})
        layer.transitions.push_back({.from = from, .to = slotName, .when = {moving, slots}});
    // Only the moving bool counts here, so stopping leads back to idle whatever the slots bool
    // says.
    layer.transitions.push_back({.from = "Movement", .to = idleName, .unless = {moving}});
    layer.transitions.push_back({.from = slotName, .to = idleName, .unless = {moving}});
    return layer;
}

Prefab Piece(std::string name, std::string model, Color color) {
    // The model name and colour are held by value, because the build function outlives this call.
    return Prefab(name, [model = std::move(model), color](GameObject& root) {
        Model::Instantiate(model, &root.GetTransform(), Material::Create(color));
    });
}

} // namespace

std::shared_ptr<const AnimatorController> PassengerAnimator() {
    // Built on the first call and then shared. It is const, so what differs between passengers has
    // to be kept elsewhere.
    static const auto controller =
        std::make_shared<const AnimatorController>(AnimatorController{{BodyLayer()}});
    return controller;
}

Prefab PassengerPrefab(LevelElement::Type type) {
    return Prefab("Passenger_" + std::string(EnumName(type)), [type](GameObject& root) {
        auto& collider = root.AddComponent<BoxCollider>();
        collider.center = TAP_BOX_CENTER;
        collider.size = TAP_BOX_SIZE;
        root.AddComponent<BlobShadow>().size = SHADOW_SIZE;

        MeshRenderer& body =
            Model::Instantiate("passenger", &root.GetTransform(),
                               Material::CreateOutlined(ElementColor(type), OUTLINE_DISABLED));
        // The animator sits on the model's object, not on the root, which keeps the root's own
        // transform free for moving the passenger about.
        auto& animator = body.Object().AddComponent<Animator>();
        animator.controller = PassengerAnimator();

        // Little puffs of dust at the feet while it hurries off the board.
        auto& trail = GameObject::Create("Trail", &root.GetTransform()).AddComponent<ParticleSystem>();
        trail.GetTransform().SetLocalPosition({0, 0.05f, 0});
        trail.settings = {.loop = true,
                          .ratePerDistance = 5,
                          .maxParticles = 40,
                          .coneAngle = 70,
                          .lifetime = {0.3f, 0.45f},
                          .speed = {0.2f, 0.5f},
                          .size = {0.12f, 0.22f},
                          .colors = {Color::White(), Color::Hex(0xE6E1F0)},
                          .drag = 3};
        // The curves must follow the assignment above, which replaces the settings as a whole and
        // would wipe them. Halfway through its life a puff has an alpha of 0.4 and a size factor
        // of 0.9.
        trail.settings.alphaOverLife = AnimationCurve::Linear({{0, 0.8f}, {1, 0}});
        trail.settings.sizeOverLife = AnimationCurve::Linear({{0, 0.6f}, {1, 1.2f}});

        // Added last, when all the objects it refers to exist. Its fields are filled in only after
        // AddComponent returns, so they are not yet set while it is being added.
        auto& passenger = root.AddComponent<HumanoidCharacterBehavior>();
        passenger.characterRenderer = body;
        passenger.outlineActiveWidth = OUTLINE_ACTIVE;
        passenger.graphicsAnimator = animator;
        passenger.trailParticleSystem = trail;
    });
}

TileData BoardTiles(Color floor, Color border) {
    // The three border pieces take the same colour so that edges and corners read as one frame
    // around the floor.
    return {.cellPrefab = Piece("Tile cell", "tile_cell", floor),
            .borderPrefab = Piece("Tile border", "tile_border", border),
            .innerCornerPrefab = Piece("Tile inner corner", "tile_inner_corner", border),
            .outerCornerPrefab = Piece("Tile outer corner", "tile_outer_corner", border)};
}

Prefab PoofPrefab() {
    // BoardDatabase does not add this effect by itself; a caller that wants it there includes it
    // in the effects it passes.
    return Prefab("Poof", [](GameObject& root) {
        auto& system = root.AddComponent<ParticleSystem>();
        system.settings = {.duration = 0.3f,
                           .burst = 9,
                           .radius = 0.15f,
                           .lifetime = {0.35f, 0.55f},
                           .speed = {1.2f, 2.2f},
                           .size = {0.22f, 0.38f},
                           .colors = {Color::White(), Color::Hex(0xF3EEFF)},
                           .drag = 4};
        system.settings.alphaOverLife = AnimationCurve::Linear({{0, 1}, {1, 0}});
    });
}

LevelDatabase BoardDatabase(std::vector<LevelElement> extraElements, std::vector<Prefab> effects) {
    LevelDatabase database;
    database.levels = LoadLevels();
    // Relies on the colours being consecutive in the enum: each value from red to orange becomes a
    // passenger, and a colour declared outside that range gets none.
    for (int type = int(LevelElement::Type::Block_Red); type <= int(LevelElement::Type::Block_Orange);
         ++type) {
        const auto colour = static_cast<LevelElement::Type>(type);
        database.levelElements.push_back({.elementType = colour, .prefab = PassengerPrefab(colour)});
    }
    // The extra elements come after the colours and are moved out of this function's own copy of
    // the list.
    for (LevelElement& element : extraElements) database.levelElements.push_back(std::move(element));
    database.specialEffects = std::move(effects);
    return database;
}

} // namespace Scenes
