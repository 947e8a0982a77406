/*
 * Shows an offer's power-ups and grants them. `Init` fills in icons and amounts and records where
 * each floating text rests; `ApplyReward` adds the counts and plays the texts from there. `Init`
 * has to run after the power-up controller's own, or the icons are not set.
 */
#include "gameplay/powerups/pu_reward.h"

#include "framework/tween/ui_tween_cases.h"
#include "gameplay/powerups/pu_controller.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"

#include <fmt/format.h>

namespace Corvane::Stavoro {

void PUReward::Init() {
    for (PUData& entry : powerUpsData) {
        if (entry.purchaseFloatingText)
            entry.floatingTextPosition = entry.purchaseFloatingText->GetRectTransform().AnchoredPosition();
        if (entry.iconImage)
            if (const PUBehavior* powerUp = PUController::GetPowerUpBehavior(entry.powerUpType))
                entry.iconImage->sprite = powerUp->Settings().icon;
        // With an amount of 5, "x{0}" gives "x5" and an empty format gives "5".
        if (entry.amountText)
            entry.amountText->SetText(entry.textFormating.empty()
                                          ? std::to_string(entry.amount)
                                          : fmt::format(fmt::runtime(entry.textFormating), entry.amount));
    }
}

void PUReward::ApplyReward() {
    for (const PUData& entry : powerUpsData) {
        // Granted before the text is looked at, so an entry without one still counts.
        PUController::AddPowerUp(entry.powerUpType, entry.amount);
        Text* text = entry.purchaseFloatingText;
        if (!text) continue;

        RectTransform& rect = text->GetRectTransform();
        const Vector2 start = entry.floatingTextPosition;
        text->Object().SetActive(true);
        text->SetText(fmt::format("+{}", entry.amount));
        rect.SetAnchoredPosition(start);
        // The previous fade left it at 0.
        text->color.a = 1;
        DOAnchoredPosition(&rect, start + Vector2{0, FLOAT_DISTANCE}, TweenTiming(FLOAT_DURATION))
            ->SetEasing(Ease::Type::SineIn);
        // The fade lags behind the rise: halfway through, the text has climbed about 29 of its 100
        // units but lost only about 3% of its opacity.
        DOFade(text, 0, TweenTiming(FLOAT_DURATION))
            ->SetEasing(Ease::Type::QuintIn)
            ->OnComplete(text, [text, start] {
                text->GetRectTransform().SetAnchoredPosition(start);
                text->Object().SetActive(false);
            });
    }
}

} // namespace Corvane::Stavoro
