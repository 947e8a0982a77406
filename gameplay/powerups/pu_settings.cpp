/*
 * Reads the authored power-ups, refusing a list with a repeated type or a missing prefab, and ties
 * each one to its saved stock, which `InitializeSave` must bind before `IsUnlocked` or
 * `SetIsUnlocked` follows the pointer.
 */
#include "gameplay/powerups/pu_settings.h"

#include "framework/currency/currencies_controller.h"
#include "framework/save/save_controller.h"
#include "platform/core/errors.h"
#include "platform/core/json.h"
#include "platform/scene/audio/audio_clip.h"
#include "platform/scene/prefab_json.h"
#include "platform/scene/sprite.h"

#include <fmt/format.h>

#include <set>

namespace Corvane::Stavoro {

std::string PUSave::SaveName(PUType type) {
    return fmt::format("powerUp_{}", EnumName(type));
}

void PUSettings::InitializeSave() {
    save = SaveController::GetSaveObject<PUSave>(PUSave::SaveName(type));
    // -1 marks a record that was never given a stock. A player who has spent down to 0 stays at 0
    // and is not given the default again.
    if (save->Amount == PUSave::UNSET_AMOUNT) {
        save->Amount = defaultAmount;
        SaveController::MarkAsSaveIsRequired();
    }
}

bool PUSettings::HasEnoughCurrency() const {
    return CurrenciesController::HasAmount(currencyType, price);
}

PUDatabase PUDatabase::Load() {
    constexpr std::string_view FILE = "powerups.json";
    auto database = LoadData<PUDatabase>(FILE);
    // Two entries of one type would share a save name, and so one record.
    std::set<PUType> seen;
    for (const PUSettings& settings : database.powerUps) {
        if (!seen.insert(settings.type).second)
            throw DataError(std::string(FILE), "powerUps",
                            fmt::format("{} is listed twice", EnumName(settings.type)));
        if (!settings.behaviorPrefab)
            throw DataError(std::string(FILE), "powerUps",
                            fmt::format("{} has no behaviorPrefab", EnumName(settings.type)));
    }
    return database;
}

} // namespace Corvane::Stavoro
