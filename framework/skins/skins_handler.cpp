/*
 * Finds databases by position, exact class or identity, and returns plain pointers while the
 * handler keeps its share of ownership.
 */
#include "framework/skins/skins_handler.h"

namespace Corvane {

AbstractSkinsDatabase* SkinsHandler::GetSkinsProvider(int index) const {
    // A negative index turns huge in the cast, so it throws std::out_of_range like one past the
    // end.
    return skinProviders.at(static_cast<size_t>(index)).get();
}

AbstractSkinsDatabase* SkinsHandler::GetSkinsProvider(const std::type_info& type) const {
    for (const auto& provider : skinProviders)
        if (AbstractSkinsDatabase& database = *provider; typeid(database) == type) return &database;
    return nullptr;
}

bool SkinsHandler::HasSkinsProvider(const AbstractSkinsDatabase* provider) const {
    return std::ranges::any_of(skinProviders,
                               [provider](const auto& each) { return each.get() == provider; });
}

} // namespace Corvane
