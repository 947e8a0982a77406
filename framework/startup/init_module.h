#pragma once

#include "framework/common.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Corvane {

/// A record of settings with one piece of start-up work. What it starts keeps its own state.
class InitModule {
public:
    virtual ~InitModule() = default;

    virtual std::string_view ModuleName() const = 0;
    virtual void CreateComponent() = 0;
};

/// The modules in the order they run. The save comes before whatever reads a record, and the tween engine
/// before whatever schedules a call.
struct ProjectInitSettings {
    std::vector<std::shared_ptr<InitModule>> modules;

    /// Skips empty entries. A module that throws stops those after it.
    void Init() const {
        for (const auto& module : modules)
            if (module) module->CreateComponent();
    }
};

} // namespace Corvane
