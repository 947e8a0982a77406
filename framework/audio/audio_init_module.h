/*
 * Takes the audio settings in through its field visitor and, when the component is created, hands
 * them to the audio controller. The 3D settings go in before Init, because Init builds the pool
 * and each source copies them as it is made.
 */
#pragma once

#include "framework/audio/audio_controller.h"
#include "framework/startup/init_module.h"
#include "platform/core/json.h"

namespace Corvane {

/// Sets the audio controller up, after the save. Its values are in data/audio.json.
struct AudioInitModule final : InitModule {
    std::optional<AudioClips> audioSettings;
    int audioSourcesPoolSize = AudioController::DEFAULT_POOL_SIZE;
    Audio3DSettings settings3D;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("audioSettings", audioSettings);
        field("audioSourcesPoolSize", audioSourcesPoolSize, Between(0, 256));
        // The three 3D values are named on the same level as the pool size, not in a group of
        // their own.
        field("maxDistance", settings3D.maxDistance, AtLeast(0));
        field("spread", settings3D.spread, Between(0, 360));
        field("rolloffCurve", settings3D.rolloffCurve);
    }

    std::string_view ModuleName() const override { return "Audio Controller"; }

    void CreateComponent() override {
        AudioController::OverrideDefault3DAudioSettings(settings3D.maxDistance, settings3D.spread,
                                                        settings3D.rolloffCurve);
        // With no clips given, Init gets null, logs an error and leaves the controller silent.
        AudioController::Init(audioSettings ? &*audioSettings : nullptr, audioSourcesPoolSize);
    }
};

} // namespace Corvane
