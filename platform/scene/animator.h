#pragma once

#include "platform/core/math.h"
#include "platform/core/name_id.h"
#include "platform/scene/game_object.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform {

/// Moves one property of one part. Values are relative to the part's rest pose: an offset, Euler angles
/// or a factor. Keys are in time order, on 0..1 of the state's duration, and ease into one another.
struct AnimationTrack {
    enum class Property { Position, Rotation, Scale };
    struct Key {
        float time = 0;
        Vector3 value;
    };

    std::string part; ///< A descendant's name; empty for the animator's own object.
    Property property = Property::Position;
    std::vector<Key> keys;

    Vector3 Evaluate(float time) const;
};

struct AnimatorState {
    NameId name;
    NameId tag;
    float duration = 1;
    bool loop = true;
    std::vector<AnimationTrack> tracks;
};

/// Taken, the first listed first, when everything that it names holds.
struct AnimatorTransition {
    NameId from; ///< Unset: from any other state.
    NameId to;
    std::vector<NameId> when;   ///< Bools that must be true, and triggers, which it uses up.
    std::vector<NameId> unless; ///< Bools that must be false.
    bool atEnd = false;         ///< Only once the state has played through.
    float blendTime = 0.1f;
};

/// Starts in its first state. Its motion is added, by weight, to that of the layers before it.
struct AnimatorLayer {
    std::string name;
    float weight = 1;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
};

struct AnimatorController {
    std::vector<AnimatorLayer> layers;
};

/// Plays keyframes on the parts of a model, in game time. Disabling it returns the parts to rest and
/// forgets the states and parameters, so that a pooled object starts afresh.
class Animator final : public Component {
public:
    /// Set before the animator is created; shared between instances.
    std::shared_ptr<const AnimatorController> controller;
    float speed = 1;

    /// Jumps to the state, with no blend. An unknown one logs a warning.
    void Play(NameId state, int layer = 0, float normalizedTime = 0);
    void SetBool(NameId parameter, bool value);
    bool GetBool(NameId parameter) const;
    void SetTrigger(NameId trigger);

    NameId CurrentState(int layer = 0) const;
    NameId CurrentTag(int layer = 0) const;

    /// False once a state that does not loop has played through.
    bool IsPlaying(int layer = 0) const;

    /// -1 when there is no such layer.
    int GetLayerIndex(std::string_view name) const;
    float GetLayerWeight(int layer) const { return layers.at(size_t(layer)).weight; }
    void SetLayerWeight(int layer, float weight) { layers.at(size_t(layer)).weight = weight; }

    static void AdvanceAll();

private:
    struct Pose {
        Vector3 position;
        Vector3 rotation;
        Vector3 scale{1};
    };
    struct Part {
        Ref<Transform> transform;
        Vector3 restPosition;
        Quaternion restRotation;
        Vector3 restScale;
        Pose pose;
    };
    struct Playback {
        size_t state = 0;
        float time = 0; ///< In durations of the state.
    };
    struct Layer {
        const AnimatorLayer* definition = nullptr;
        std::vector<std::vector<size_t>> partOfTrack; ///< By state, then by track.
        float weight = 1;
        Playback current;
        Playback previous;
        float blend = 1; ///< The share of `current`.
        float blendTime = 0;

        const AnimatorState& State() const { return definition->states[current.state]; }
    };

    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    size_t BindPart(const std::string& name);
    const Layer* FindLayer(int index) const;
    void Advance(float deltaTime);
    void TakeTransition(Layer& layer);
    bool Allows(const AnimatorTransition& transition, const Layer& layer) const;
    void AddToPose(const Layer& layer, Playback playback, float weight);
    void ApplyPose();

    std::vector<Part> parts;
    std::vector<Layer> layers;
    std::vector<NameId> trueBools;
    std::vector<NameId> triggers;
};

} // namespace Platform
