/*
 * Plays layers of keyframed states and writes their weighted sum onto transforms, on top of each
 * part's rest pose. `WhenCreated` checks the controller and binds tracks to parts by index. After
 * that `AdvanceAll` visits the enabled animators: each layer takes at most one transition, moves
 * its time on and adds to the parts' poses, which `ApplyPose` then writes and resets. Layers point
 * into the controller's definitions, so the controller must not be replaced once they are built.
 * Bools and triggers are shared by all layers of an animator.
 */
#include "platform/scene/animator.h"

#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/scene/active_list.h"

#include <stdexcept>
#include <utility>

namespace Platform {
namespace {

bool Holds(const std::vector<NameId>& names, NameId name) {
    return std::ranges::find(names, name) != names.end();
}

/// The number of states when there is none of that name.
size_t IndexOfState(const AnimatorLayer& layer, NameId name) {
    return size_t(std::ranges::find(layer.states, name, &AnimatorState::name) - layer.states.begin());
}

} // namespace

Vector3 AnimationTrack::Evaluate(float time) const {
    // No keys means no change, which is 1 for a factor and 0 for an offset or angle.
    if (keys.empty()) return Vector3(property == Property::Scale ? 1 : 0);
    // Finds the first key later than `time`, so times outside the keys hold the nearest end value
    // and the two keys blended below never share a time. With keys at 0 and 0.5, time 0.25 eases
    // to exactly halfway.
    const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (to == keys.begin()) return to->value;
    if (to == keys.end()) return keys.back().value;
    return LerpUnclamped(to[-1].value, to->value, glm::smoothstep(to[-1].time, to->time, time));
}

void Animator::Play(NameId state, int layerIndex, float normalizedTime) {
    // An unknown layer is ignored without a warning, as is any call made before the layers are
    // built.
    if (!FindLayer(layerIndex)) return;
    Layer& layer = layers[size_t(layerIndex)];
    const size_t index = IndexOfState(*layer.definition, state);
    if (index == layer.definition->states.size())
        return Log::Warning("The animator of \"{}\" was asked for a state that it does not have", Name());
    layer.current = {index, normalizedTime};
    // A full share for `current` ends any blend under way.
    layer.blend = 1;
}

void Animator::SetBool(NameId parameter, bool value) {
    // Erasing first keeps a name in the list at most once.
    std::erase(trueBools, parameter);
    if (value) trueBools.push_back(parameter);
}

bool Animator::GetBool(NameId parameter) const {
    return Holds(trueBools, parameter);
}

// Stays pending until a transition uses it or the animator is disabled; setting it twice before
// then counts once.
void Animator::SetTrigger(NameId trigger) {
    if (!Holds(triggers, trigger)) triggers.push_back(trigger);
}

NameId Animator::CurrentState(int index) const {
    const Layer* layer = FindLayer(index);
    return layer ? layer->State().name : NameId();
}

NameId Animator::CurrentTag(int index) const {
    const Layer* layer = FindLayer(index);
    return layer ? layer->State().tag : NameId();
}

bool Animator::IsPlaying(int index) const {
    const Layer* layer = FindLayer(index);
    return layer && IsActiveAndEnabled() && (layer->State().loop || layer->current.time < 1);
}

int Animator::GetLayerIndex(std::string_view name) const {
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i].definition->name == name) return int(i);
    return -1;
}

void Animator::AdvanceAll() {
    const float deltaTime = Time::DeltaTime();
    for (Animator* animator : ActiveList<Animator>::All()) animator->Advance(deltaTime * animator->speed);
}

void Animator::WhenCreated() {
    if (!controller) return;
    for (const AnimatorLayer& definition : controller->layers) {
        if (definition.states.empty()) throw std::logic_error("An animator layer has no states");
        // Checked here because `TakeTransition` uses the index it finds without testing it.
        for (const AnimatorTransition& transition : definition.transitions)
            if (IndexOfState(definition, transition.to) == definition.states.size())
                throw std::logic_error("An animator transition leads to no state");

        Layer layer{.definition = &definition, .weight = definition.weight};
        for (const AnimatorState& state : definition.states) {
            auto& bindings = layer.partOfTrack.emplace_back();
            for (const AnimationTrack& track : state.tracks) bindings.push_back(BindPart(track.part));
        }
        layers.push_back(std::move(layer));
    }
}

// `WhenDisabled` must undo this, as the list holds a plain pointer.
void Animator::WhenEnabled() {
    ActiveList<Animator>::Add(*this);
}

void Animator::WhenDisabled() {
    ActiveList<Animator>::Remove(*this);
    trueBools.clear();
    triggers.clear();
    for (Layer& layer : layers) {
        layer.current = {};
        layer.blend = 1;
    }
    // Poses are empty between advances, so this writes the rest pose. Layer weights are left as
    // they are.
    ApplyPose();
}

size_t Animator::BindPart(const std::string& name) {
    Transform* transform = name.empty() ? &GetTransform() : GetTransform().FindDescendant(name);
    if (!transform) throw std::logic_error("\"" + Name() + "\" has no part \"" + name + "\" to animate");
    // Tracks for the same transform share one part, so their motion adds up instead of the last
    // one overwriting the others.
    for (size_t i = 0; i < parts.size(); ++i)
        if (parts[i].transform == transform) return i;
    // The rest pose is whatever the transform holds at this moment.
    parts.push_back(
        {transform, transform->LocalPosition(), transform->LocalRotation(), transform->LocalScale()});
    return parts.size() - 1;
}

const Animator::Layer* Animator::FindLayer(int index) const {
    return index >= 0 && size_t(index) < layers.size() ? &layers[size_t(index)] : nullptr;
}

void Animator::Advance(float deltaTime) {
    for (Layer& layer : layers) {
        // Comes before time moves, so a new state already receives this frame's step.
        TakeTransition(layer);
        // The outgoing state keeps moving while it fades. Time is in durations: 0.1 s of a 0.5 s
        // state adds 0.2.
        for (Playback* playback : {&layer.current, &layer.previous})
            playback->time += deltaTime / layer.definition->states[playback->state].duration;
        // A blend time of zero switches at once, without dividing by it. Otherwise a step of 0.02
        // s in a blend of 0.1 s adds 0.2.
        layer.blend = layer.blendTime > 0 ? std::min(layer.blend + deltaTime / layer.blendTime, 1.0f) : 1;

        AddToPose(layer, layer.current, layer.weight * layer.blend);
        // The two shares sum to the layer's weight.
        if (layer.blend < 1) AddToPose(layer, layer.previous, layer.weight * (1 - layer.blend));
    }
    ApplyPose();
}

void Animator::TakeTransition(Layer& layer) {
    for (const AnimatorTransition& transition : layer.definition->transitions) {
        if (!Allows(transition, layer)) continue;
        // Bools stay set. A trigger used here is gone for the layers after this one in the same
        // frame.
        for (const NameId used : transition.when) std::erase(triggers, used);
        // Only one earlier state is kept, so a transition taken during a blend drops the older
        // one.
        layer.previous = std::exchange(layer.current, {IndexOfState(*layer.definition, transition.to)});
        layer.blend = 0;
        layer.blendTime = transition.blendTime;
        return;
    }
}

bool Animator::Allows(const AnimatorTransition& transition, const Layer& layer) const {
    const NameId state = layer.State().name;
    // With `from` unset, the target state itself is excluded, or the transition would restart it
    // in each frame that its conditions hold. A named `from` may lead back to itself.
    if (transition.from == NameId() ? state == transition.to : state != transition.from) return false;
    if (transition.atEnd && layer.current.time < 1) return false;
    // Bools and triggers are looked up alike, so a pending trigger can also block through
    // `unless`.
    const auto isSet = [this](NameId name) { return Holds(trueBools, name) || Holds(triggers, name); };
    return std::ranges::all_of(transition.when, isSet) && std::ranges::none_of(transition.unless, isSet);
}

void Animator::AddToPose(const Layer& layer, Playback playback, float weight) {
    const AnimatorState& state = layer.definition->states[playback.state];
    // A loop wraps, so 2.25 reads the keys at 0.25. Other states run past 1 and hold their last
    // key.
    const float time = state.loop ? glm::fract(playback.time) : playback.time;
    for (size_t i = 0; i < state.tracks.size(); ++i) {
        Pose& pose = parts[layer.partOfTrack[playback.state][i]].pose;
        const Vector3 value = state.tracks[i].Evaluate(time);
        switch (state.tracks[i].property) {
        case AnimationTrack::Property::Position: pose.position += value * weight; break;
        case AnimationTrack::Property::Rotation: pose.rotation += value * weight; break;
        // Adds the difference from 1, so that a factor of 1.5 at half weight gives 1.25.
        case AnimationTrack::Property::Scale: pose.scale += (value - 1.0f) * weight; break;
        }
    }
}

void Animator::ApplyPose() {
    for (Part& part : parts) {
        // Emptied as it is read, so the next frame's sum starts from rest.
        const Pose pose = std::exchange(part.pose, {});
        if (!part.transform) continue;
        part.transform->SetLocalPosition(part.restPosition + pose.position);
        // The angles are summed before conversion, and the result turns the part about its own
        // rested axes.
        part.transform->SetLocalRotation(part.restRotation * Euler(pose.rotation));
        part.transform->SetLocalScale(part.restScale * pose.scale);
    }
}

} // namespace Platform
