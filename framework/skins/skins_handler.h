#pragma once

#include "framework/skins/skins_database.h"

#include <memory>

namespace Corvane {

/// The skin databases of the game, in the order that they are searched.
struct SkinsHandler {
    std::vector<std::shared_ptr<AbstractSkinsDatabase>> skinProviders;

    int ProvidersCount() const { return static_cast<int>(skinProviders.size()); }
    AbstractSkinsDatabase* GetSkinsProvider(int index) const;

    /// The first database of exactly that class; null when there is none.
    AbstractSkinsDatabase* GetSkinsProvider(const std::type_info& type) const;

    bool HasSkinsProvider(const std::type_info& type) const { return GetSkinsProvider(type) != nullptr; }
    bool HasSkinsProvider(const AbstractSkinsDatabase* provider) const;
};

} // namespace Corvane
