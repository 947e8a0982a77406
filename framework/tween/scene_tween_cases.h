#pragma once

// Tweens of what a scene holds besides transforms and UI. See "transform_tween_cases.h" for the rules.

#include "framework/tween/tween.h"
#include "platform/scene/animator.h"
#include "platform/scene/audio/audio_source.h"
#include "platform/scene/camera.h"
#include "platform/scene/particle_system.h"
#include "platform/scene/visuals/sprite_renderer.h"

namespace Corvane {

inline namespace SpriteRendererTweenCases {

TweenHandle DOColor(Ref<SpriteRenderer> target, Color resultValue, const TweenTiming& timing);

/// Changes the alpha only.
TweenHandle DOFade(Ref<SpriteRenderer> target, float resultValue, const TweenTiming& timing);

} // namespace SpriteRendererTweenCases

/// These keep the material alive until they end.
inline namespace MaterialTweenCases {

TweenHandle DOColor(std::shared_ptr<Material> material, NameId colorID, Color resultValue,
                    const TweenTiming& timing);
TweenHandle DoFloat(std::shared_ptr<Material> material, NameId floatId, float resultValue,
                    const TweenTiming& timing);

} // namespace MaterialTweenCases

/// These start from the value in force, and leave the rest of the renderer's block as it is.
inline namespace RendererTweenCases {

TweenHandle DOPropertyBlockColor(Ref<Renderer> target, NameId colorID, Color resultValue,
                                 const TweenTiming& timing);
TweenHandle DOPropertyBlockFloat(Ref<Renderer> target, NameId floatID, float resultValue,
                                 const TweenTiming& timing);

} // namespace RendererTweenCases

inline namespace CameraTweenCases {

TweenHandle DOSize(Ref<Camera> target, float resultValue, const TweenTiming& timing);
TweenHandle DOFieldOfView(Ref<Camera> target, float resultValue, const TweenTiming& timing);

} // namespace CameraTweenCases

inline namespace AudioTweenCases {

TweenHandle DOVolume(Ref<AudioSource> target, float resultValue, const TweenTiming& timing);

} // namespace AudioTweenCases

inline namespace AnimationTweenCases {

TweenHandle DOLayerWeight(Ref<Animator> target, int layerID, float resultValue, const TweenTiming& timing);
TweenHandle DOLayerWeight(Ref<Animator> target, std::string_view layerName, float resultValue,
                          const TweenTiming& timing);

/// Completes once the animator's first layer has played through, or the animator is gone.
TweenHandle WaitForEnd(Ref<Animator> target, float delay = 0, bool unscaledTime = false,
                       UpdateMethod updateMethod = UpdateMethod::Frame);

} // namespace AnimationTweenCases

inline namespace ParticleTweenCases {

/// Completes once the system has died out.
TweenHandle WaitForEnd(Ref<ParticleSystem> target, float delay = 0, bool unscaledTime = false,
                       UpdateMethod updateMethod = UpdateMethod::Frame);

} // namespace ParticleTweenCases
} // namespace Corvane
