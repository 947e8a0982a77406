/*
 * Holds pointers to the shared sound effects, each null until it is filled in, and shows them to a
 * visitor by name, which is how the audio init module takes them in with its own settings.
 */
#pragma once

#include "framework/common.h"
#include "platform/scene/audio/audio_clip.h"

namespace Corvane {

/// The sound effects that the whole game shares.
struct AudioClips {
    const AudioClip* matchSound = nullptr;
    const AudioClip* completeSound = nullptr;
    const AudioClip* failSound = nullptr;
    const AudioClip* clickSound = nullptr;
    const AudioClip* clickBlockedSound = nullptr;
    const AudioClip* buttonSound = nullptr;
    const AudioClip* popupSound = nullptr;
    const AudioClip* backSound = nullptr;

    // The strings are the names the data is matched by, so a renamed string needs the same change
    // in the data.
    template <class Visitor>
    void Fields(Visitor& field) {
        field("matchSound", matchSound);
        field("completeSound", completeSound);
        field("failSound", failSound);
        field("clickSound", clickSound);
        field("clickBlockedSound", clickBlockedSound);
        field("buttonSound", buttonSound);
        field("popupSound", popupSound);
        field("backSound", backSound);
    }
};

} // namespace Corvane
