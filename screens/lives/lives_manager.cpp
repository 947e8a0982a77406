/*
 * Keeps the count of lives in the save record and works out refills from the clock, not from
 * counted ticks. Two routines, one for refilling and one for infinite lives, wake at a short
 * interval, compare the record's date with now and pass the remaining time to the registered
 * indicators and panels. Changes of the count go through SetLifes, which clamps, marks the save
 * and redraws. The state outlives a single manager: displays may register before one starts, and
 * WhenStarted then brings them up to date.
 */
#include "screens/lives/lives_manager.h"

#include "framework/save/save_controller.h"
#include "framework/tween/tween.h"
#include "platform/core/launch.h"
#include "screens/lives/lives_widgets.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace Corvane {
namespace {

// Sets only how often the displays are refreshed. How many lives come back depends on the clock,
// so a longer interval would delay a life but not lose it.
constexpr float CHECK_INTERVAL = 0.25f;

// A null `save` means that no manager is running; the routines and the calls that change the
// record test it.
struct LivesState {
    Ref<LivesManager> instance;
    LivesManager::LivesSave* save = nullptr;
    LivesData fallbackData;
    RoutineHandle refillTimer;
    RoutineHandle infiniteTimer;
    std::vector<Ref<LivesIndicator>> indicators;
    std::vector<Ref<AddLivesPanel>> addLivesPanels;

    /// What the displays read before the manager has started: full lives.
    LivesManager::LivesSave unstarted;
};

LivesState& State() {
    return Launch::State<LivesState>();
}

/// Before the manager has started there is no record: the lives count as full.
LivesManager::LivesSave& Save() {
    LivesState& state = State();
    if (state.save) return *state.save;
    state.unstarted = {};
    state.unstarted.livesCount = LivesManager::Data().maxLivesCount;
    return state.unstarted;
}

// At least one second, because CatchUp divides by this span and a zero would stop the program.
TimeSpan Duration(const LivesData& data) {
    return TimeSpan::FromSeconds(std::max(data.oneLifeRestorationDuration, 1));
}

/// Adds a life for every whole duration since `date` and moves `date` on by as many, so that the rest
/// keeps counting towards the next. A date later than now means the clock went back: it counts from now.
void CatchUp(LivesManager::LivesSave& save, const LivesData& data, DateTime now) {
    // Left in the future, the date would give a negative number of whole durations and so take
    // lives away.
    if (save.date > now) save.date = now;
    if (save.livesCount >= data.maxLivesCount) return;
    const TimeSpan span = Duration(data);
    // With 1200 seconds per life, 2 lives of 5 and a date 3000 seconds ago, two whole durations
    // have passed: the count becomes 4 and the date moves on by 2400 seconds, which leaves 600
    // already counted towards the next life.
    const int64_t whole = (now - save.date).ticks / span.ticks;
    // Never more than is missing: with 4 of 5 after those 3000 seconds, only one life is added.
    const int64_t added = std::min<int64_t>(whole, data.maxLivesCount - save.livesCount);
    save.livesCount += int32_t(added);
    save.date = save.date + TimeSpan{added * span.ticks};
}

// The reference is tested just before each call, so a display destroyed by an earlier one is
// skipped.
template <class T, class F>
void ForEach(const std::vector<Ref<T>>& list, F&& action) {
    // A copy: a display may leave the list while it redraws.
    for (const Ref<T>& each : std::vector<Ref<T>>(list))
        if (each) action(*each);
}

} // namespace

// Replaces the one "{0:...}" part of the format and keeps the text around it. For 125 seconds,
// "{0:mm\:ss}" gives "02:05": `mm` becomes 02, the backslash lets the colon through as it is, and
// `ss` becomes 05. A format without such a part, or without its closing brace, is returned
// unchanged.
std::string FormatTimeSpan(std::string_view format, TimeSpan span) {
    if (span.ticks < 0) span.ticks = -span.ticks;
    const std::string_view open = "{0:";
    const size_t start = format.find(open);
    const size_t end = format.find('}', start);
    if (start == std::string_view::npos || end == std::string_view::npos) return std::string(format);

    std::string out(format.substr(0, start));
    const std::string_view pattern = format.substr(start + open.size(), end - start - open.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        const std::string_view rest = pattern.substr(i);
        if (rest.starts_with("\\") && rest.size() > 1) {
            out += rest[1];
            // Each two-character token advances the index once more here, and the loop steps over
            // the other character.
            ++i;
        } else if (rest.starts_with("hh")) {
            out += fmt::format("{:02}", span.Hours());
            ++i;
        } else if (rest.starts_with("mm")) {
            out += fmt::format("{:02}", span.Minutes());
            ++i;
        } else if (rest.starts_with("ss")) {
            out += fmt::format("{:02}", span.Seconds());
            ++i;
        } else {
            out += rest[0];
        }
    }
    out += format.substr(end + 1);
    return out;
}

// Turns the stored record into a usable one, and must run before the count or the date is read. A
// first start gives full lives and leaves at once, as there is no stored date to unpack.
void LivesManager::LivesSave::Init(const LivesData& data) {
    const DateTime now = DateTime::Now();
    if (firstTime) {
        firstTime = false;
        livesCount = data.maxLivesCount;
        infiniteLives = false;
        date = now;
        return;
    }
    date = DateTime::FromBinary(dateBinary).ToLocalTime();
    livesCount = std::clamp(livesCount, 0, data.maxLivesCount);
    // In infinite mode the date is an end and not a start, so it must not reach CatchUp, which
    // would pull a future date back to now and end the mode early.
    if (infiniteLives) {
        livesCount = data.maxLivesCount;
        if (now >= date) infiniteLives = false;
        return;
    }
    CatchUp(*this, data, now);
}

// `date` is not among the saved fields, so without this packing the record would keep the moment
// it was loaded with.
void LivesManager::LivesSave::Flush() {
    dateBinary = date.ToBinary();
}

LivesManager* LivesManager::Instance() {
    return State().instance;
}

const LivesData& LivesManager::Data() {
    LivesManager* manager = State().instance;
    return manager ? manager->data : State().fallbackData;
}

int LivesManager::Lives() {
    return Save().livesCount;
}

// Stores the clamped count and tells every display. Callers may pass a value one step out of
// range: RemoveLife at 0 passes -1, and the count stays at 0.
void LivesManager::SetLifes(int value) {
    LivesSave& save = Save();
    save.livesCount = std::clamp(value, 0, Data().maxLivesCount);
    // Only a real record is marked; before the manager starts there is nothing to save.
    if (State().save) SaveController::MarkAsSaveIsRequired();
    ForEach(State().indicators, [&](LivesIndicator& indicator) {
        indicator.SetLivesCount(save.livesCount);
        indicator.SetInfinite(save.infiniteLives);
    });
    ForEach(State().addLivesPanels, [&](AddLivesPanel& panel) { panel.SetLivesCount(save.livesCount); });
}

DateTime LivesManager::LivesDate() {
    return Save().date;
}

void LivesManager::SetLivesDate(DateTime date) {
    Save().date = date;
    if (State().save) SaveController::MarkAsSaveIsRequired();
}

bool LivesManager::IsMaxLives() {
    return Lives() == Data().maxLivesCount;
}

bool LivesManager::IsInfinite() {
    return Save().infiniteLives;
}

void LivesManager::AddLife() {
    if (Lives() < Data().maxLivesCount) SetLifes(Lives() + 1);
}

// Does nothing without a record or in infinite mode. At full lives no refill is running and the
// date is stale, so it is set to now before the timer starts; otherwise the time spent at full
// would count and the life would come straight back. While a refill runs, its date is left alone,
// so losing another life does not restart the countdown.
void LivesManager::RemoveLife() {
    if (!State().save || Save().infiniteLives) return;
    SetLifes(Lives() - 1);
    if (!State().refillTimer.IsRunning()) {
        SetLivesDate(DateTime::Now());
        StartRefillTimer();
    }
}

void LivesManager::StartInfiniteLives(float seconds) {
    LivesState& state = State();
    if (!state.save) return;
    // A negative length counts as zero, so the mode then ends at the routine's first check.
    const DateTime end = DateTime::Now().AddSeconds(std::max(seconds, 0.0f));
    // A second grant while one runs may only lengthen it.
    const bool running = state.save->infiniteLives && state.save->date > end;
    state.save->infiniteLives = true;
    if (!running) SetLivesDate(end);
    SetLifes(Data().maxLivesCount);
    // A refill left running would wake, find the lives full and write the full text over the
    // infinite countdown.
    state.refillTimer.Stop();
    state.refillTimer = {};
    StartInfiniteTimer();
}

// Binds the record, catches up and starts the one timer that fits: infinite, refill or none. If
// the save has no record to give, the lives go on counting as full and none can be taken.
void LivesManager::WhenStarted() {
    LivesState& state = State();
    state.instance = this;
    state.save = SaveController::GetSaveObject<LivesSave>(LivesSave::SAVE_NAME);
    if (!state.save) return;
    state.save->Init(data);
    SaveController::MarkAsSaveIsRequired();

    // Must come before SetLifes, because an indicator ignores a count until it is initialised.
    ForEach(state.indicators, [&](LivesIndicator& indicator) { indicator.Init(data); });
    SetLifes(Lives());
    if (state.save->infiniteLives) {
        StartInfiniteTimer();
    } else if (Lives() < data.maxLivesCount) {
        StartRefillTimer();
    } else {
        ShowFull();
    }
}

void LivesManager::WhenDestroyed() {
    LivesState& state = State();
    // A manager that has been replaced must not stop the timers of its successor.
    if (state.instance.Get() != this) return;
    state.refillTimer.Stop();
    state.infiniteTimer.Stop();
    state.instance = nullptr;
    state.save = nullptr;
}

void LivesManager::StartRefillTimer() {
    State().refillTimer.Stop();
    // No owner: lives come back across scenes; the handle stops the timer it replaces.
    State().refillTimer = Tween::InvokeCoroutine(RefillRoutine());
}

void LivesManager::StartInfiniteTimer() {
    State().infiniteTimer.Stop();
    // No owner: infinite lives run out across scenes; the handle stops the timer it replaces.
    State().infiniteTimer = Tween::InvokeCoroutine(InfiniteLivesRoutine());
}

void LivesManager::ShowFull() {
    const LivesData& livesData = Data();
    ForEach(State().indicators, [](LivesIndicator& indicator) { indicator.FullText(); });
    ForEach(State().addLivesPanels, [&](AddLivesPanel& panel) { panel.SetTime(livesData.fullText); });
}

// Ends when the lives are full or the manager has gone, then shows the full text and clears its
// handle, so that RemoveLife sees no refill running.
Routine LivesManager::RefillRoutine() {
    const TimeSpan span = Duration(Data());
    while (State().save && Lives() < Data().maxLivesCount) {
        LivesSave& save = Save();
        const int before = save.livesCount;
        // Every whole duration gives a life, however long the game sat in the background.
        CatchUp(save, Data(), DateTime::Now());
        // CatchUp writes to the record directly; passing the new count through SetLifes marks the
        // save and redraws the displays.
        if (save.livesCount != before) SetLifes(save.livesCount);
        if (save.livesCount >= Data().maxLivesCount) break;

        // With 1200 seconds per life and a date 500 seconds ago, 700 remain, shown as "11:40".
        // Panels receive the finished text, while indicators receive the span and choose their own
        // format.
        const TimeSpan remaining = span - (DateTime::Now() - save.date);
        const std::string text = FormatTimeSpan(Data().timespanFormat, remaining);
        ForEach(State().indicators, [&](LivesIndicator& indicator) { indicator.SetDuration(remaining); });
        ForEach(State().addLivesPanels, [&](AddLivesPanel& panel) { panel.SetTime(text); });
        co_await WaitForSeconds(CHECK_INTERVAL);
    }
    ShowFull();
    State().refillTimer = {};
}

Routine LivesManager::InfiniteLivesRoutine() {
    // The end is read anew on each turn, so a grant that lengthens the mode is followed without a
    // restart.
    while (State().save && DateTime::Now() < Save().date) {
        const TimeSpan remaining = Save().date - DateTime::Now();
        ForEach(State().indicators, [&](LivesIndicator& indicator) { indicator.SetDuration(remaining); });
        co_await WaitForSeconds(CHECK_INTERVAL);
    }
    // The manager has gone: the record still says infinite, and the next start decides whether the
    // mode has ended.
    if (!State().save) co_return;
    // Cleared before SetLifes, which passes this flag on to the indicators.
    Save().infiniteLives = false;
    SetLifes(Data().maxLivesCount);
    ShowFull();
    State().infiniteTimer = {};
}

// Adding the same indicator twice keeps one entry, but brings it up to date again.
void LivesManager::AddIndicator(LivesIndicator& indicator) {
    LivesState& state = State();
    if (std::ranges::find(state.indicators, &indicator, &Ref<LivesIndicator>::Get) == state.indicators.end())
        state.indicators.emplace_back(indicator);
    if (!state.save) return; // The manager initialises it when it starts.
    indicator.Init(Data());
    indicator.SetLivesCount(Lives());
    indicator.SetInfinite(Save().infiniteLives);
}

// Also clears out entries whose indicator no longer exists.
void LivesManager::RemoveIndicator(LivesIndicator& indicator) {
    std::erase_if(State().indicators,
                  [&](const Ref<LivesIndicator>& each) { return !each || each.Get() == &indicator; });
}

void LivesManager::AddPanel(AddLivesPanel& panel) {
    LivesState& state = State();
    if (std::ranges::find(state.addLivesPanels, &panel, &Ref<AddLivesPanel>::Get) ==
        state.addLivesPanels.end())
        state.addLivesPanels.emplace_back(panel);
    panel.SetLivesCount(Lives());
    // Below the maximum the time is left to the refill routine, which writes it on its next turn.
    if (IsMaxLives()) panel.SetTime(Data().fullText);
}

void LivesManager::RemovePanel(AddLivesPanel& panel) {
    std::erase_if(State().addLivesPanels,
                  [&](const Ref<AddLivesPanel>& each) { return !each || each.Get() == &panel; });
}

} // namespace Corvane
