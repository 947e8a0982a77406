/*
 * Gives currency and reward tests a stage that is ready to spend coins, plus helpers that build UI
 * parts under a given parent. Start runs again on a relaunch, so balances are read back from the
 * save.
 */
#pragma once

#include "framework/audio/audio_init_module.h"
#include "framework/currency/currency_init_module.h"
#include "framework/currency/ui_currency_button.h"
#include "framework/save/save_controller.h"
#include "tests/support/stage.h"

namespace Testing {

using namespace Corvane;

constexpr CurrencyType COINS = CurrencyType::Coins;

/// A stage whose every launch has the save, the sounds and the shipped currencies.
class WalletStage final : public Stage {
public:
    // A virtual call made while the base is being constructed would not reach the Start below, so
    // the launch waits for this body.
    WalletStage() : Stage(NotLaunched{}) { Launch(); }

    template <class T>
    static T& AddPart(Transform& parent) {
        return RectTransform::Create("Part", &parent).Object().AddComponent<T>();
    }

    static UICurrencyButton& AddCurrencyButton(Transform& parent) {
        auto& button = AddPart<UICurrencyButton>(parent);
        // The parts are siblings of the button component's object, not its children.
        button.button = AddPart<Button>(parent);
        button.buttonImage = AddPart<Image>(parent);
        button.buttonText = AddPart<Text>(parent);
        button.currencyImage = AddPart<Image>(parent);
        button.textAndIconCanvasGroup = AddPart<CanvasGroup>(parent);
        button.activeButtonSprite = Sprite::Load("ui/button_green");
        button.disabledButtonSprite = Sprite::Load("ui/button_gray");
        return button;
    }

private:
    void Start(Application& application) override {
        application.Start();
        // The save is opened before the currencies, whose balances are kept in it.
        SaveController::Init(0);
        LoadData<AudioInitModule>("audio.json").CreateComponent();
        CurrencyInitModule().CreateComponent();
    }
};

} // namespace Testing
