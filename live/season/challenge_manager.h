#pragma once

#include "live/season/current_season_handler.h"
#include "platform/scene/component.h"

#include <memory>

namespace Pellio {

/// The game scene's one way to the season: `ChallengeManager::Instance()->CurrentSeasonHandler()`.
class ChallengeManager final : public Component {
public:
    ChallengeDatabase database;

    /// Null while no game scene holds one.
    static ChallengeManager* Instance();

    /// Seeds the database's generator and brings up the season.
    void WhenCreated() override;
    void WhenDestroyed() override;

    Pellio::CurrentSeasonHandler& CurrentSeasonHandler() const { return *currentSeasonHandler; }

private:
    std::unique_ptr<Pellio::CurrentSeasonHandler> currentSeasonHandler;
};

} // namespace Pellio
