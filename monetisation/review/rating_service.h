#pragma once

// The review prompt: a review request is prepared at start-up, and the store's review sheet may be shown
// at most twice, at most once per calendar month, and only after more than one win since the last one.
// `RateApp` is the small popup that offers it; it opens on a return to the menu when it may.

#include "framework/startup/init_module.h"
#include "framework/ui/pages/ui_page.h"
#include "platform/scene/component.h"
#include "platform/scene/prefab.h"
#include "platform/services/review.h"
#include "platform/ui/controls/button.h"

#include <memory>

namespace Pellio {

class RatingServiceInitModule final : public InitModule {
public:
    static constexpr char totalWinsForRating[] = "totalWinsForRating";
    static constexpr char rateAppShownCount[] = "rateAppShownCount";
    static constexpr char timeOfRating[] = "timeOfRating";
    static constexpr int MAX_REVIEWS = 2;

    /// The rating popup, with a `RateApp` on its root.
    Prefab rateAppPrefab;

    std::string_view ModuleName() const override { return "Rating"; }

    /// Prepares a review request unless two reviews were shown already. The started module becomes
    /// `Instance`.
    void CreateComponent() override;

    /// The started module, or a fresh one that has no review to show.
    static RatingServiceInitModule& Instance();

    void TryShowGameReview();
    bool CanShowRatePopup() const;
    int GetRateAppShownCount() const;
    bool HasMonthPassed() const;
    void SaveRatingTime();
    int GetTotalWins() const;
    void UpdateTotalWins(bool isGameWon);
    void ResetTotalWin();
    void UpdateRateAppShownCount();

private:
    Platform::ReviewService* reviewManager = nullptr;
    std::shared_ptr<const Platform::ReviewService::Operation> playReviewInfo;
};

/// The rating popup. Its rate button asks for the review; closing it starts the win count again.
class RateApp final : public Component, public IPopupWindow {
public:
    static constexpr char OBJECT_NAME[] = "Rate App";

    Ref<Button> rateButton;
    Ref<Button> closeButton;

    /// The popup's template; the scenes give it.
    static void SetPrefab(Prefab prefab);

    /// Shows the popup when the review may be shown; true when it did.
    static bool OpenIfAllowed();

    void WhenStarted() override;
    bool IsOpened() const override;
    void ClosePanel();
    void SubmitButton();
};

} // namespace Pellio
