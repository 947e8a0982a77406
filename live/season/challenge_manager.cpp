/*
 * Publishes the component through launch state and builds its season handler when created.
 */
#include "live/season/challenge_manager.h"

#include "platform/core/launch.h"

namespace Pellio {
namespace {

struct Known {
    ChallengeManager* instance = nullptr;
};

} // namespace

ChallengeManager* ChallengeManager::Instance() {
    return Launch::State<Known>().instance;
}

void ChallengeManager::WhenCreated() {
    Launch::State<Known>().instance = this;
    database.SeedFromClock();
    // The handler keeps a reference to `database`, so that member must outlive it.
    currentSeasonHandler = std::make_unique<Pellio::CurrentSeasonHandler>(database);
}

void ChallengeManager::WhenDestroyed() {
    // Another instance may have registered since.
    if (Launch::State<Known>().instance == this) Launch::State<Known>().instance = nullptr;
}

} // namespace Pellio
