#pragma once

#include "framework/startup/init_module.h"
#include "platform/scene/prefab_json.h"

namespace Corvane {

/// Chooses how the loading ends, and puts the message canvas under the start-up object.
class InitializerInitModule final : public InitModule {
public:
    /// Keeps the loading screen up until the game calls `GameLoading::MarkAsReadyToHide`.
    bool manualControlMode = false;

    /// Must carry a `SystemMessage` on its root.
    Prefab systemMessagesPrefab;

    std::string_view ModuleName() const override { return "Initializer Settings"; }
    void CreateComponent() override;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("manualControlMode", manualControlMode);
        field("systemMessagesPrefab", systemMessagesPrefab);
    }
};

} // namespace Corvane
