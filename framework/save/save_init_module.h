#pragma once

#include "framework/save/save_controller.h"
#include "framework/startup/init_module.h"

namespace Corvane {

/// Must come before every module that asks for a save record.
class SaveInitModule final : public InitModule {
public:
    float autoSaveDelay = 0; ///< Seconds of game time; 0 or less turns the timer off.

    std::string_view ModuleName() const override { return "Save Controller"; }
    void CreateComponent() override { SaveController::Init(autoSaveDelay); }

    template <class Visitor>
    void Fields(Visitor& field) {
        field("autoSaveDelay", autoSaveDelay);
    }
};

} // namespace Corvane
