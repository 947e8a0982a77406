#include "scenes/effects/effect_templates.h"

#include "gameplay/effects/bomb_character_special_effect.h"
#include "gameplay/effects/camera_facing.h"
#include "gameplay/effects/cloak_character_special_effect.h"
#include "gameplay/effects/hand_shake_character_special_effect.h"
#include "gameplay/effects/ice_character_special_effect.h"
#include "gameplay/effects/reserved_character_special_effect.h"
#include "gameplay/effects/rope_character_special_effect.h"
#include "gameplay/effects/unknown_character_special_effect.h"
#include "gameplay/spawners/spawner_element_behavior.h"
#include "gameplay/spawners/wall_element_behavior.h"
#include "platform/scene/models/model.h"
#include "platform/scene/sprite.h"
#include "platform/ui/canvas.h"

namespace Scenes {
namespace {

/// Matches the passengers' own, so that a hidden one is outlined as they are.
constexpr float OUTLINE_DISABLED = 1.5f;

/// A covered passenger: darker than every colour, and not one of them.
constexpr Color HIDDEN_COLOR = Color::Hex(0x4A4760);
constexpr Color CLOAK_COLOR = Color(0.27f, 0.2f, 0.5f, 0.72f);
constexpr Color ICE_COLOR = Color(0.75f, 0.91f, 1.0f, 0.55f);
constexpr Color ICE_THAWING_COLOR = Color(0.9f, 0.97f, 1.0f, 0.4f);
constexpr Color ROPE_COLOR = Color::Hex(0xA8692E);
constexpr Color SPAWNER_COLOR = Color::Hex(0xF3EBDD);
constexpr Color WALL_COLOR = Color::Hex(0xCFC6B8);

/// World units to one UI unit on the counters.
constexpr float COUNTER_SCALE = 0.005f;
/// Two digits and their outline, and no more, so that the counter hides none of the roof around it.
constexpr Vector2 SPAWNER_COUNTER_SIZE{150, 110};

/// A model whose parts are the template's own children, in their order, for code that shows or hides
/// them by place. The model's root, which only leads their look, goes last.
Prefab PartsPrefab(std::string name, std::string model, std::shared_ptr<Material> material) {
    return Prefab(std::move(name), [model = std::move(model), material](GameObject& root) {
        Transform& modelRoot = Model::Instantiate(model, &root.GetTransform(), material).GetTransform();
        while (modelRoot.ChildCount() > 0) modelRoot.Child(0).SetParent(&root.GetTransform(), false);
        modelRoot.SetAsLastSibling();
    });
}

Prefab ModelPrefab(std::string name, std::string model, std::shared_ptr<Material> material) {
    return Prefab(std::move(name), [model = std::move(model), material](GameObject& root) {
        Model::Instantiate(model, &root.GetTransform(), material);
    });
}

/// A burst of sprites that plays once when it is made, or on `Play` when `onEnable` is false.
Prefab Burst(std::string name, std::string sprite, ParticleSettings settings, bool onEnable = true) {
    return Prefab(std::move(name), [sprite = std::move(sprite), settings, onEnable](GameObject& root) {
        auto& system = root.AddComponent<ParticleSystem>();
        system.settings = settings;
        system.sprite = Sprite::Load(sprite);
        system.playOnEnable = onEnable;
    });
}

ParticleSettings Puff(Color color, float size, int count) {
    return {.duration = 0.2f,
            .burst = count,
            .maxParticles = count,
            .radius = 0.15f,
            .lifetime = {0.4f, 0.7f},
            .speed = {0.8f, 1.6f},
            .size = {size * 0.6f, size},
            .spin = {-90, 90},
            .colors = {color},
            .drag = 3,
            .sizeOverLife = AnimationCurve::Smooth({{0, 0.6f}, {0.3f, 1}, {1, 1.2f}}),
            .alphaOverLife = AnimationCurve::Smooth({{0, 1}, {0.6f, 0.8f}, {1, 0}})};
}

ParticleSettings Shards(Color color) {
    return {.duration = 0.1f,
            .burst = 10,
            .maxParticles = 20,
            .radius = 0.2f,
            .coneAngle = 70,
            .lifetime = {0.5f, 0.8f},
            .speed = {2, 3.5f},
            .size = {0.12f, 0.22f},
            .spin = {-360, 360},
            .colors = {color, Color::White()},
            .gravity = 9,
            .alphaOverLife = AnimationCurve::Smooth({{0, 1}, {0.7f, 1}, {1, 0}})};
}

/// The bomb stands at its passenger's feet, on the camera's side and a little to one side, so that the
/// passenger's colour shows above it and nothing of it reaches the row in front; its count reads on a
/// small phone at the widest framing, resting at one size and swelling at each tick.
constexpr float BOMB_SIZE = 0.62f;
constexpr Vector3 BOMB_PLACE{0, 1.12f, 0};
constexpr float BOMB_COUNTER_REST = 0.55f;
constexpr float BOMB_COUNTER_PULSE = 0.95f;

/// A little wider than the passenger, so that the cloak reads as worn over it.
constexpr Vector3 CLOAK_SIZE{1.15f, 1.1f, 1.15f};

/// A canvas in the world that keeps facing the camera.
RectTransform& CounterCanvas(Transform& parent, Vector3 localPosition) {
    RectTransform& canvas = RectTransform::Create("Counter", &parent);
    canvas.GetTransform().SetLocalPosition(localPosition);
    canvas.SetLocalScale(COUNTER_SCALE);
    canvas.SetSizeDelta({200, 200});
    canvas.Object().AddComponent<Canvas>().renderMode = RenderMode::WorldSpace;
    canvas.Object().AddComponent<CameraFacing>();
    return canvas;
}

Text& CounterText(RectTransform& rect, float fontSize) {
    auto& text = rect.Object().AddComponent<Text>("0");
    text.fontSize = fontSize;
    text.outlineWidth = 8;
    text.outlineColor = text.shadowColor = Palette::INK;
    return text;
}

/// A number that can pulse: the text's parent is what scales.
Text& PulsingCounter(Transform& parent, Vector3 localPosition, float restScale, float fontSize) {
    RectTransform& pulse = RectTransform::Create("Pulse", &CounterCanvas(parent, localPosition));
    pulse.Stretch();
    pulse.SetLocalScale(restScale);
    RectTransform& label = RectTransform::Create("Amount", &pulse);
    label.Stretch();
    return CounterText(label, fontSize);
}

Prefab HiddenTemplate() {
    return Prefab("Effect_Hidden", [](GameObject& root) {
        auto& effect = root.AddComponent<UnknownCharacterSpecialEffect>();
        effect.effectType = SpecialEffectType::Hidden;
        effect.customMaterial = Material::CreateOutlined(HIDDEN_COLOR, OUTLINE_DISABLED);
        effect.unHideSmokePrefab = Burst("Reveal smoke", "particles/puff", Puff(Color::White(), 0.45f, 8));
        effect.unHideSmokeLocalPosition = {0, 0.6f, 0};
        GameObject& mark = GameObject::Create("Mark", &root.GetTransform());
        // On the covered head, facing the camera, so that it hides nothing of the row in front.
        mark.GetTransform().SetLocalPosition({0, 0.86f, 0});
        mark.GetTransform().SetLocalScale(0.38f);
        auto& sprite = mark.AddComponent<SpriteRenderer>();
        sprite.sprite = Sprite::Load("effects/unknown");
        sprite.billboard = true;
        // Into the head a little, so drawn over it rather than behind its front.
        sprite.drawOnTop = true;
        effect.unknownMarkSpriteRenderer = sprite;
    });
}

Prefab ReservedTemplate() {
    return Prefab("Effect_Reserved", [](GameObject& root) {
        auto& effect = root.AddComponent<ReservedCharacterSpecialEffect>();
        effect.effectType = SpecialEffectType::Reserved;
        effect.hat = ModelPrefab("Crown", "crown", Material::CreateOutlined(Palette::GOLD, 3));
        effect.offset = {0, -0.06f, 0};
    });
}

Prefab BombTemplate() {
    return Prefab("Effect_Bomb", [](GameObject& root) {
        auto& effect = root.AddComponent<BombCharacterSpecialEffect>();
        effect.effectType = SpecialEffectType::Bomb;
        // The spark is the fourth child: the fuse is lit once the count shows.
        effect.bombPrefab = Prefab("Bomb", [](GameObject& bomb) {
            const auto material = Material::CreateOutlined(Palette::INK, 3);
            Model::Instantiate("bomb", &bomb.GetTransform(), material)
                .GetTransform()
                .SetLocalScale(BOMB_SIZE);
            Model::Instantiate("bomb_fuse", &bomb.GetTransform(), material)
                .GetTransform()
                .SetLocalScale(BOMB_SIZE);
            PulsingCounter(bomb.GetTransform(), Vector3{0, 0.12f, 0.45f} * BOMB_SIZE, BOMB_COUNTER_REST, 170);
            Model::Instantiate("bomb_spark", &bomb.GetTransform(), material)
                .GetTransform()
                .SetLocalScale(BOMB_SIZE);
        });
        effect.bombLocalPosition = BOMB_PLACE;
        effect.particleEffectOnOpen =
            Burst("Bomb sparks", "particles/sparkle", Puff(Palette::GOLD, 0.25f, 6));
        // Fire, not smoke: a burst wider than the cell in the loudest colours the board has.
        ParticleSettings blast = Puff(Color::Hex(0xFF8C1A), 2.4f, 30);
        blast.colors = {Color::Hex(0xFF8C1A), Color::Hex(0xFFD926), Color::Hex(0xED3B3B), Color::White()};
        blast.speed = {3, 6.5f};
        blast.radius = 0.45f;
        blast.lifetime = {0.5f, 0.9f};
        effect.deathParticleEffectPrefab = Burst("Bomb blast", "particles/puff", blast);
        effect.smokeEffectPrefab = Burst("Bomb smoke", "particles/puff", Puff(Color::White(), 0.5f, 8));
        effect.smokeLocalPosition = effect.bombLocalPosition;
        effect.bombUpdateSound = AudioClip::Load("bomb_tick");
        effect.clockTextMaxScale = BOMB_COUNTER_PULSE;
        effect.clockTextOriginalScale = BOMB_COUNTER_REST;
        effect.speed = 4;
    });
}

Prefab CloakTemplate() {
    return Prefab("Effect_Cloak", [](GameObject& root) {
        auto& effect = root.AddComponent<CloakCharacterSpecialEffect>();
        effect.effectType = SpecialEffectType::Cloak;
        effect.cloakSound = AudioClip::Load("cloak");
        effect.cloakPrefab = Prefab("Cloak", [](GameObject& cloak) {
            Model::Instantiate("cloak", &cloak.GetTransform(), Material::CreateOutlined(CLOAK_COLOR, 3))
                .GetTransform()
                .SetLocalScale(CLOAK_SIZE);
        });
        effect.speed = 4;
    });
}

Prefab IceTemplate() {
    return Prefab("Effect_Ice", [](GameObject& root) {
        auto& effect = root.AddComponent<IceCharacterSpecialEffect>();
        effect.effectType = SpecialEffectType::Ice;
        const auto material = Material::CreateOutlined(ICE_COLOR, 3);
        effect.iceInitialPrefab = ModelPrefab("Ice", "ice_block", material);
        effect.iceInitialLocalPosition = {};
        // Each stage is lower and clearer than the one before, so that the thaw reads at a glance.
        const auto thawing = Material::CreateOutlined(ICE_THAWING_COLOR, 3);
        effect.iceBreakDataPrefabs = {{ModelPrefab("Ice cracked", "ice_cracked", material), {}},
                                      {ModelPrefab("Ice broken", "ice_broken", thawing), {}}};
        effect.iceParticleEffect =
            Burst("Ice shards", "particles/shard", Shards(ICE_COLOR.WithAlpha(1)), false);
        effect.iceExplosionLocalPosition = {0, 0.8f, 0};
        effect.iceBreakAudio = AudioClip::Load("ice_break");
    });
}

template <class Rope>
Prefab RopeTemplate(std::string name, SpecialEffectType type, std::string model, Prefab Rope::*rope) {
    return Prefab(std::move(name), [type, model = std::move(model), rope](GameObject& root) {
        auto& effect = root.AddComponent<Rope>();
        effect.effectType = type;
        effect.*rope = PartsPrefab("Rope", model, Material::CreateOutlined(ROPE_COLOR, 3));
        effect.ropeBreakAudio = AudioClip::Load("rope_break");
        effect.ropeBreakParticleEffectPrefab =
            Burst("Rope fibres", "particles/dot", Shards(ROPE_COLOR), false);
        effect.localPosition = {};
    });
}

Prefab HandShakeTemplate() {
    return Prefab("Effect_HandShake", [](GameObject& root) {
        root.AddComponent<HandShakeCharacterSpecialEffect>().effectType = SpecialEffectType::HandShake;
    });
}

Prefab SpawnerPrefab() {
    return Prefab("Spawner", [](GameObject& root) {
        auto& spawner = root.AddComponent<SpawnerElementBehavior>();
        GameObject& graphics = GameObject::Create("Graphics", &root.GetTransform());
        Model::Instantiate("spawner", &graphics.GetTransform(), Material::CreateOutlined(SPAWNER_COLOR, 3));
        spawner.graphicsTransform = graphics.GetTransform();
        // Just over the roof on the camera's side of it, so that the roof's arrow shows beyond it for
        // every direction but Back, which moves it to the far side.
        RectTransform& counter = CounterCanvas(root.GetTransform(), {0, 0.95f, -0.2f});
        counter.SetSizeDelta(SPAWNER_COUNTER_SIZE);
        spawner.amountText = CounterText(counter, 100);
    });
}

Prefab WallPrefab() {
    return Prefab("Wall", [](GameObject& root) {
        root.AddComponent<WallElementBehavior>();
        Model::Instantiate("wall", &root.GetTransform(), Material::CreateOutlined(WALL_COLOR, 3));
    });
}

} // namespace

std::vector<Prefab> SpecialEffectTemplates() {
    return {HiddenTemplate(),
            ReservedTemplate(),
            RopeTemplate("Effect_RopeR1", SpecialEffectType::RopeR1, "rope_r1",
                         &RopeR1SpecialEffect::r1RopePrefab),
            RopeTemplate("Effect_RopeR2", SpecialEffectType::RopeR2, "rope_r2",
                         &RopeR2SpecialEffect::r2RopePrefab),
            IceTemplate(),
            BombTemplate(),
            CloakTemplate(),
            HandShakeTemplate()};
}

std::vector<LevelElement> SpawnerAndWallElements() {
    return {{.elementType = LevelElement::Type::Spawner, .prefab = SpawnerPrefab()},
            {.elementType = LevelElement::Type::Wall, .prefab = WallPrefab()}};
}

} // namespace Scenes
