#pragma once

#include "framework/audio/audio_controller.h"
#include "framework/save/save_object.h"

namespace Corvane {

/// The player's volumes. The controller holds the live values; they are copied in at each write.
struct AudioSave final : ISaveObject {
    static constexpr char NAME[] = "audio";

    struct VolumeData {
        AudioType audioType = AudioType::Music;
        float volume = 1;

        template <class Visitor>
        void Fields(Visitor& field) {
            field("AudioType", audioType);
            field("Volume", volume, Between(0, 1));
        }
    };

    std::vector<VolumeData> volumeDatas;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("VolumeDatas", volumeDatas);
    }

    void Flush() override {
        volumeDatas.clear();
        for (const AudioType type : AUDIO_TYPES)
            volumeDatas.push_back({type, AudioController::GetVolume(type)});
    }
};

} // namespace Corvane
