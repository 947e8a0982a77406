#pragma once

// The player's lives: starting a level costs one, and they come back one per fixed duration, whether the
// game runs, sits in the background or is closed. A reward can make them infinite for a while.
//
// Invariant: the count stays between 0 and the maximum whatever the stored record or the calendar says,
// and every change of the record marks the save, so that no change is lost with the next write.

#include "framework/save/save_object.h"
#include "platform/core/date_time.h"
#include "platform/scene/game_object.h"
#include "platform/scene/routine.h"

#include <string>

namespace Corvane {

class LivesIndicator;
class AddLivesPanel;

struct LivesData {
    int maxLivesCount = 5;

    /// Seconds to refill one life.
    int oneLifeRestorationDuration = 1200;

    std::string fullText = "FULL!";

    /// Formats of a time span: `hh`, `mm` and `ss` are its hours, minutes and seconds with two digits,
    /// `\:` a colon. Days are not shown, nor the sign of a span that has gone past.
    std::string timespanFormat = "{0:mm\\:ss}";
    std::string longTimespanFormat = "{0:hh\\:mm\\:ss}";
};

/// The span as one of the formats of `LivesData`.
std::string FormatTimeSpan(std::string_view format, Platform::TimeSpan span);

class LivesManager final : public Component {
public:
    /// The record "Lives". `date` is the moment from which the next life counts, or in infinite mode
    /// the moment that mode ends; it is stored packed in `dateBinary`.
    struct LivesSave final : ISaveObject {
        static constexpr std::string_view SAVE_NAME = "Lives";

        int32_t livesCount = 0;
        bool infiniteLives = false;
        int64_t dateBinary = 0;
        bool firstTime = true;

        Platform::DateTime date;

        /// Catches up on what happened while the game was closed: whole durations refill, the rest
        /// keeps counting, and an infinite mode that has ended is over. A count out of range is brought
        /// back into it, and a date later than now (the clock was set back) counts from now.
        void Init(const LivesData& data);
        void Flush() override;

        template <class Visitor>
        void Fields(Visitor& field) {
            field("livesCount", livesCount, AtLeast(0));
            field("infiniteLives", infiniteLives);
            field("dateBinary", dateBinary);
            field("firstTime", firstTime);
        }
    };

    LivesData data;

    static int Lives();
    static void SetLifes(int value);
    static Platform::DateTime LivesDate();
    static void SetLivesDate(Platform::DateTime date);
    static bool IsMaxLives();
    static bool IsInfinite();
    static const LivesData& Data();

    /// One more, up to the maximum. The countdown to the next life goes on as it was.
    static void AddLife();

    /// One fewer, down to 0, and the countdown starts if it was not running. Nothing in infinite mode.
    static void RemoveLife();

    /// Every taking is free until then; the lives are full. A grant never shortens a running one.
    static void StartInfiniteLives(float seconds);

    static void AddIndicator(LivesIndicator& indicator);
    static void RemoveIndicator(LivesIndicator& indicator);
    static void AddPanel(AddLivesPanel& panel);
    static void RemovePanel(AddLivesPanel& panel);

    static void AddLifeDev() { AddLife(); }
    static void RemoveLifeDev() { RemoveLife(); }

    /// Null while there is no game scene, or before the manager has started.
    static LivesManager* Instance();

    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    static Platform::Routine RefillRoutine();
    static Platform::Routine InfiniteLivesRoutine();
    static void StartRefillTimer();
    static void StartInfiniteTimer();
    static void ShowFull();
};

} // namespace Corvane
