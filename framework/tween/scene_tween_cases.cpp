/*
 * Builds tweens for sprites, materials, renderers, cameras, sounds, animators and particles. Most
 * read the present value as the start and pair it with a small writer, which the tween calls with
 * each blended value. Renderer properties go through a property block rather than the material.
 * The two waits blend nothing: they poll a condition and complete themselves when it holds.
 */
#include "framework/tween/scene_tween_cases.h"

#include "framework/tween/system_tween_cases.h"
#include "framework/tween/tween_case_function.h"

namespace Corvane {
namespace {

// `set` is the block's setter for values of type `V`, which lets colours and floats share this
// code. The caller supplies the start value, since the block alone may not hold the property.
template <class V>
TweenHandle TweenBlockProperty(Renderer& target, NameId name, void (MaterialPropertyBlock::*set)(NameId, V),
                               V startValue, V resultValue, const TweenTiming& timing) {
    // The copy is taken now and reused, so that a pass has nothing to allocate.
    MaterialPropertyBlock block;
    target.GetPropertyBlock(block);
    const auto write = [name, set, block](Renderer& renderer, V value) mutable {
        // The block is read afresh in each pass, because setting it replaces the renderer's whole
        // block. Writing back the copy taken at the start would undo whatever else had changed
        // since, such as another tween's property on the same renderer.
        renderer.GetPropertyBlock(block);
        (block.*set)(name, value);
        renderer.SetPropertyBlock(block);
    };
    return TweenValue(target, startValue, resultValue, write, timing);
}

} // namespace

TweenHandle SpriteRendererTweenCases::DOColor(Ref<SpriteRenderer> target, Color resultValue,
                                              const TweenTiming& timing) {
    return TweenField(*target, &SpriteRenderer::color, resultValue, timing);
}

TweenHandle SpriteRendererTweenCases::DOFade(Ref<SpriteRenderer> target, float resultValue,
                                             const TweenTiming& timing) {
    // Only the alpha is written, so a change made to the red, green or blue during the fade is
    // kept.
    const auto write = [](SpriteRenderer& renderer, float alpha) { renderer.color.a = alpha; };
    return TweenValue(*target, target->color.a, resultValue, write, timing);
}

TweenHandle MaterialTweenCases::DOColor(std::shared_ptr<Material> material, NameId colorID, Color resultValue,
                                        const TweenTiming& timing) {
    // The writer's own copy of the shared pointer is what keeps the material alive. The case is
    // given just two values and this callback.
    const auto write = [material, colorID](Color value) { material->SetColor(colorID, value); };
    // The start colour is read during this call, before any delay in `timing` has passed.
    return std::make_shared<SystemTweenCases::ColorCase>(material->GetColor(colorID), resultValue, write)
        ->Start(timing);
}

TweenHandle MaterialTweenCases::DoFloat(std::shared_ptr<Material> material, NameId floatId, float resultValue,
                                        const TweenTiming& timing) {
    const auto write = [material, floatId](float value) { material->SetFloat(floatId, value); };
    return std::make_shared<SystemTweenCases::Float>(material->GetFloat(floatId), resultValue, write)
        ->Start(timing);
}

TweenHandle RendererTweenCases::DOPropertyBlockColor(Ref<Renderer> target, NameId colorID, Color resultValue,
                                                     const TweenTiming& timing) {
    // Where no value is found for the property, the tween starts from white.
    const Color startValue = target->FindColor(colorID).value_or(Color::White());
    return TweenBlockProperty(*target, colorID, &MaterialPropertyBlock::SetColor, startValue, resultValue,
                              timing);
}

TweenHandle RendererTweenCases::DOPropertyBlockFloat(Ref<Renderer> target, NameId floatID, float resultValue,
                                                     const TweenTiming& timing) {
    // A property with no value starts from 0, so a tween to 1 then covers the whole range.
    const float startValue = target->FindFloat(floatID).value_or(0);
    return TweenBlockProperty(*target, floatID, &MaterialPropertyBlock::SetFloat, startValue, resultValue,
                              timing);
}

TweenHandle CameraTweenCases::DOSize(Ref<Camera> target, float resultValue, const TweenTiming& timing) {
    return TweenField(*target, &Camera::orthographicSize, resultValue, timing);
}

TweenHandle CameraTweenCases::DOFieldOfView(Ref<Camera> target, float resultValue,
                                            const TweenTiming& timing) {
    return TweenField(*target, &Camera::fieldOfView, resultValue, timing);
}

TweenHandle AudioTweenCases::DOVolume(Ref<AudioSource> target, float resultValue, const TweenTiming& timing) {
    // The volume sits behind accessors, so the start is read here and the setter is passed as the
    // writer, where the camera tweens can name a field.
    return TweenValue(*target, target->Volume(), resultValue, &AudioSource::SetVolume, timing);
}

TweenHandle AnimationTweenCases::DOLayerWeight(Ref<Animator> target, int layerID, float resultValue,
                                               const TweenTiming& timing) {
    const auto write = [layerID](Animator& animator, float weight) {
        animator.SetLayerWeight(layerID, weight);
    };
    return TweenValue(*target, target->GetLayerWeight(layerID), resultValue, write, timing);
}

TweenHandle AnimationTweenCases::DOLayerWeight(Ref<Animator> target, std::string_view layerName,
                                               float resultValue, const TweenTiming& timing) {
    // The name is resolved once, in this call; the tween itself works by index.
    return DOLayerWeight(target, target->GetLayerIndex(layerName), resultValue, timing);
}

TweenHandle AnimationTweenCases::WaitForEnd(Ref<Animator> target, float delay, bool unscaledTime,
                                            UpdateMethod updateMethod) {
    // The animator is captured here instead of being the tween's target, so that the check can see
    // it disappear and complete the wait. The null test must come first, as the second test uses
    // the animator.
    const auto check = [target](TweenCase& wait) {
        if (!target || !target->IsPlaying()) wait.Complete();
    };
    // An animator that isn't playing yet at the first check would end the wait at once; a delay
    // gives it time to start.
    return Tween::DoWaitForCondition(check, unscaledTime, updateMethod)->SetDelay(delay);
}

TweenHandle ParticleTweenCases::WaitForEnd(Ref<ParticleSystem> target, float delay, bool unscaledTime,
                                           UpdateMethod updateMethod) {
    // Here the system is the tween's target and reaches the check as a reference, so there is no
    // null test as there is for the animator.
    const auto check = [](ParticleSystem& system, TweenCase& wait, float) {
        if (!system.IsAlive()) wait.Complete();
    };
    // The duration is endless, so it is the check that completes the wait, not the passing of
    // time.
    return TweenProcedure(*target, check, nullptr, {TweenTiming::ENDLESS, delay, unscaledTime, updateMethod});
}

} // namespace Corvane
