#pragma once

#include "framework/common.h"
#include "framework/currency/currency_type.h"
#include "platform/core/event.h"
#include "platform/core/json_reader.h"
#include "platform/scene/audio/audio_clip.h"
#include "platform/scene/prefab.h"
#include "platform/scene/sprite.h"

#include <string>
#include <vector>

namespace Corvane {

struct CurrencyData {
    /// Whether a currency bar keeps showing it at a balance of nothing.
    bool displayAlways = false;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("displayAlways", displayAlways);
    }
};

/// One kind of money: how it is authored, and the player's balance of it.
class Currency {
public:
    /// How its icons fly to a counter.
    struct FloatingCloudCase {
        bool addToCloud = false;
        float radius = 200;
        Prefab specialPrefab; ///< Flies in place of the plain icon.
        const AudioClip* appearAudioClip = nullptr;
        const AudioClip* collectAudioClip = nullptr;

        template <class Visitor>
        void Fields(Visitor& field) {
            field("addToCloud", addToCloud);
            field("radius", radius, AtLeast(0));
            field("specialPrefab", specialPrefab);
            field("appearAudioClip", appearAudioClip);
            field("collectAudioClip", collectAudioClip);
        }
    };

    struct Save;

    CurrencyType currencyType = CurrencyType::Coins;
    int defaultAmount = 0;
    const Sprite* icon = nullptr;
    CurrencyData data;
    FloatingCloudCase floatingCloud;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("currencyType", currencyType);
        field("defaultAmount", defaultAmount, AtLeast(0));
        field("icon", icon);
        field("data", data);
        field("floatingCloud", floatingCloud);
    }

    /// Attaches the save record, giving a new player the default amount.
    void Init();

    int Amount() const;
    std::string AmountFormatted() const;

    /// Neither marks the save nor raises the event, as `CurrenciesController::Set` does.
    void SetAmount(int amount);

    /// With the amount added, negative for a payment; 0 when the balance was set outright.
    Event<Currency&, int>& OnCurrencyChanged() { return changed; }

private:
    Save* save = nullptr;
    Event<Currency&, int> changed;
};

using CurrencyCallback = Event<Currency&, int>::Handler;

struct CurrenciesDatabase {
    std::vector<Currency> currencies;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("currencies", currencies);
    }

    /// Reads data/currencies.json.
    static CurrenciesDatabase Load();
};

} // namespace Corvane
