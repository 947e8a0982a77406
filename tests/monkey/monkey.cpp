#include "tests/monkey/monkey.h"

#include "framework/currency/currencies_controller.h"
#include "framework/ui/pages/ui_controller.h"
#include "framework/ui/pages/ui_page.h"
#include "gameplay/buses/bus_behavior.h"
#include "gameplay/dock/dock_behavior.h"
#include "gameplay/powerups/pu_controller.h"
#include "gameplay/powerups/pu_ui_controller.h"
#include "gameplay/spawners/spawner_element_behavior.h"
#include "live/season/challenge_manager.h"
#include "live/season/current_season_handler.h"
#include "platform/core/files.h"
#include "platform/core/random.h"
#include "platform/desktop/local_consent.h"
#include "platform/desktop/local_remote_config.h"
#include "platform/desktop/local_store.h"
#include "platform/desktop/sdl_window.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_system.h"
#include "platform/ui/controls/selectable.h"
#include "platform/ui/events/event_system.h"
#include "scenes/store/test_purchase_sheet.h"
#include "screens/lives/lives_manager.h"
#include "screens/menu/ui_main_menu.h"
#include "screens/results/ui_level_complete.h"
#include "screens/results/ui_level_failed.h"
#include "tests/player/board_player.h"
#include "tests/player/passenger_places.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <regex>
#include <set>

namespace Testing {
namespace {

using Corvane::CurrenciesController;
using Corvane::CurrencyType;
using Corvane::UIController;
using Corvane::Stavoro::BaseCharacterBehavior;
using Corvane::Stavoro::BusBehavior;
using Corvane::Stavoro::DockBehavior;
using Corvane::Stavoro::PUController;
using Corvane::Stavoro::PUType;
using Corvane::Stavoro::PUUIUnlockPanel;
using Corvane::Stavoro::SpawnerElementBehavior;
using Pellio::LivesManager;
using Pellio::UILevelComplete;
using Pellio::UILevelFailed;
using Pellio::UIMainMenu;
using enum WindowEvent::Type;

constexpr std::array POWER_UPS = {PUType::Undo, PUType::Hint, PUType::Shuffle};

/// Keeps the errors for the monkey to judge, and nothing else, so that a long run does not fill memory.
class ErrorSink final : public LogSink {
public:
    /// With `echo`, every line is printed as well.
    explicit ErrorSink(bool echo) : echo(echo), previous(Log::Redirect(this)) {}
    ~ErrorSink() { Log::Redirect(previous); }

    void Write(LogLevel level, std::string_view message) override {
        if (echo) fmt::print("log: {}\n", message);
        if (level != LogLevel::Error) return;
        const std::lock_guard lock(mutex);
        errors.emplace_back(message);
    }

    std::vector<std::string> Take() {
        const std::lock_guard lock(mutex);
        return std::exchange(errors, {});
    }

private:
    std::mutex mutex;
    std::vector<std::string> errors;
    bool echo;
    LogSink* previous;
};

/// What must hold at every frame of a launch, whichever step is under way: an empty level is won, a level
/// begun from the menu, the map or a replay costs a life, and no panel of a level that has ended covers its
/// result page.
struct FrameChecks {
    /// Game time within which a level whose board, spawners and dock are empty must be won.
    static constexpr double EMPTY_LEVEL_SECONDS = 6;
    /// Game time, around a start, within which its life must be taken: the menu takes it two seconds in.
    static constexpr double LIFE_SECONDS = 3;
    /// Frames between two looks for an empty level.
    static constexpr int EMPTY_LEVEL_EVERY = 20;

    enum class Origin { None, Menu, Failed, Complete };

    std::string fault;

    /// A launch begins with no page behind it: its first level, a tutorial, is free.
    void Reset() {
        origin = Origin::None;
        wasActive = GameController::IsGameActive();
        reloaded = false;
        pending.reset();
        emptySince.reset();
        lastLives = LivesManager::Lives();
    }

    void OnLevelChanged() { reloaded = true; }

    void EachFrame() {
        if (!fault.empty()) return;
        const double now = Time::GameTime();
        WatchLives(now);
        WatchStarts(now);
        WatchEmptyLevel(now);
        WatchResultPages();
    }

private:
    void Fail(std::string what) {
        if (fault.empty()) fault = fmt::format("frame {} of the launch: {}", Time::FrameCount(), what);
    }

    void WatchLives(double now) {
        const int lives = LivesManager::Lives();
        if (lives < lastLives) taken += lastLives - lives;
        // A life that comes back in the same frame as one is taken hides the taking: such a start is not
        // judged.
        if (lives > lastLives) lastGiven = now;
        if (LivesManager::IsInfinite()) lastInfinite = now;
        lastLives = lives;
    }

    void WatchStarts(double now) {
        const bool active = GameController::IsGameActive();
        if (!active) {
            // The page that a start comes from is the last one seen; the count of lives taken is kept from
            // the moment it first shows, since a replay takes its life as that page leaves.
            Origin shown = Origin::None;
            if (UIController::IsDisplayed<UIMainMenu>())
                shown = Origin::Menu;
            else if (UIController::IsDisplayed<UILevelFailed>())
                shown = Origin::Failed;
            else if (UIController::IsDisplayed<UILevelComplete>())
                shown = Origin::Complete;
            if (shown != Origin::None && shown != origin) {
                origin = shown;
                originTime = now;
                takenAtOrigin = taken;
                reloaded = false;
            }
        } else if (!wasActive) {
            // Next after a win carries the won level's life on, and a revive goes on with the same level;
            // a start from the menu or a replay after a loss takes one.
            const bool paid = origin == Origin::Menu || (origin == Origin::Failed && reloaded);
            if (paid && !pending)
                pending = Pending{origin == Origin::Menu ? "the menu" : "the level-failed page", originTime,
                                  now + LIFE_SECONDS, takenAtOrigin};
            origin = Origin::None;
        }
        wasActive = active;

        if (!pending) return;
        if (taken > pending->takenBefore) {
            pending.reset();
        } else if (now >= pending->deadline) {
            const bool hidden = lastInfinite >= pending->since || lastGiven >= pending->since;
            if (!hidden)
                Fail(fmt::format("a level started from {} without a life spent ({} lives)", pending->from,
                                 LivesManager::Lives()));
            pending.reset();
        }
    }

    /// Every passenger has boarded a bus or is gone, no spawner holds anyone and the dock is empty.
    static bool IsLevelEmpty() {
        for (const Ref<Corvane::Stavoro::SlotBehavior>& slot : DockBehavior::Slots())
            if (slot && slot->GetSlotCase()) return false;
        for (const SpawnerElementBehavior* spawner : FindComponents<SpawnerElementBehavior>())
            if (!spawner->SpawnQueue().empty()) return false;
        std::set<const BaseCharacterBehavior*> boarded;
        for (const BusBehavior* bus : FindComponents<BusBehavior>())
            for (const Ref<BaseCharacterBehavior>& passenger : bus->Passengers())
                if (passenger) boarded.insert(passenger.Get());
        return std::ranges::all_of(
            FindComponents<BaseCharacterBehavior>(),
            [&](const BaseCharacterBehavior* passenger) { return boarded.contains(passenger); });
    }

    void WatchEmptyLevel(double now) {
        // A look over every object, so only now and then: the limit is seconds long.
        if (Time::FrameCount() % EMPTY_LEVEL_EVERY != 0) return;
        if (!GameController::IsGameActive() || !LevelController::IsStageLoaded() || !IsLevelEmpty()) {
            emptySince.reset();
            return;
        }
        if (!emptySince) emptySince = now;
        if (now - *emptySince > EMPTY_LEVEL_SECONDS)
            Fail(fmt::format(
                "level {} has had an empty board, no spawner queue and an empty dock for {:.0f} s "
                "and is not won",
                LevelController::DisplayLevelNumber() + 1, now - *emptySince));
    }

    void WatchResultPages() {
        if (GameController::IsGameActive()) return;
        if (!UIController::IsDisplayed<UILevelComplete>() && !UIController::IsDisplayed<UILevelFailed>())
            return;
        const Corvane::Stavoro::PUUIController* bar = PUController::PowerUpsUIController();
        if (bar && bar->powerUpPurchasePanel && bar->PowerUpPurchasePanel().IsOpened())
            Fail("the power-up offer of the level that ended covers its result page");
        if (const PUUIUnlockPanel* unlock = PUUIUnlockPanel::Instance(); unlock && unlock->IsOpened())
            Fail("the power-up presentation of the level that ended covers its result page");
    }

    struct Pending {
        std::string from;
        double since;
        double deadline;
        int64_t takenBefore;
    };

    Origin origin = Origin::None;
    double originTime = 0;
    int64_t takenAtOrigin = 0;
    bool wasActive = false;
    bool reloaded = false;
    std::optional<Pending> pending;
    std::optional<double> emptySince;
    int lastLives = 0;
    int64_t taken = 0;
    double lastGiven = -1e9;
    double lastInfinite = -1e9;
};

/// Runs the frame checks inside the game's own frame, so that no frame between two steps goes unseen.
class FrameWatcher final : public Component {
public:
    FrameChecks* checks = nullptr;

    void Attach(FrameChecks& frameChecks) {
        checks = &frameChecks;
        checks->Reset();
        GameController::OnLevelChangedEvent().Add(this, [this] { checks->OnLevelChanged(); });
    }

private:
    void EachFrame() override {
        if (checks) checks->EachFrame();
    }
};

/// What the currency events of one launch add up to.
struct CoinLedger final : Referable {
    int expected = 0;
    std::string fault;

    void Attach() {
        expected = CurrenciesController::Get(CurrencyType::Coins);
        fault.clear();
        CurrenciesController::SubscribeGlobalCallback(this, [this](Currency& currency, int difference) {
            if (currency.currencyType != CurrencyType::Coins) return;
            expected += difference;
            if (currency.Amount() != expected && fault.empty())
                fault = fmt::format("the coins changed by {} to {}, but the changes add up to {}", difference,
                                    currency.Amount(), expected);
        });
    }
};

/// The faults of the outside services in one launch.
struct ServiceFaults {
    LocalStore::Faults store;
    bool consentFormRequired = false;
    LocalConsent::FormAnswer consentAnswer = LocalConsent::FormAnswer::Agree;
    bool consentUpdateFails = false;
    enum class RemoteFile { None, Valid, Damaged } remoteFile = RemoteFile::None;

    std::string Describe() const {
        return fmt::format("store(init {} decline {} stall {} twice {} restore {}) consent(form {} answer {} "
                           "update {}) remote file {}",
                           store.failInitialize, store.declinePurchases, store.stallAnswers,
                           store.answerTwice, store.failRestore, consentFormRequired, int(consentAnswer),
                           consentUpdateFails, int(remoteFile));
    }
};

/// A control that a tap would reach, and where.
struct Target {
    std::string name;
    Vector2 point;
};

/// Whatever a player can press now: interactable, shown, on the screen and not covered.
std::vector<Target> TappableControls(const Window& window) {
    std::vector<Target> targets;
    for (const Selectable* control : FindComponents<Selectable>()) {
        if (!control->IsInteractable()) continue;
        const GameObject& object = control->Object();
        const auto graphics = object.GetComponentsInChildren<Graphic>();
        if (std::ranges::none_of(graphics,
                                 [](const Graphic* graphic) { return CanvasSystem::IsShown(*graphic); }))
            continue;
        const RectTransform& rect = RectTransform::Of(object);
        const Vector2 point = LocalPointToScreen(rect, rect.GetRect().Center());
        if (!window.SafeArea().Contains(point)) continue;
        const GameObject* hit = EventSystem::Raycast(point);
        if (hit && hit->GetTransform().IsChildOf(rect)) targets.push_back({object.name, point});
    }
    return targets;
}

/// Every active control and why it can or cannot be pressed, for the report of a dead end; the hidden
/// ones too if `all`.
std::string DescribeControls(const Window& window, bool all = false) {
    std::string description;
    for (const Selectable* control : FindComponents<Selectable>()) {
        const GameObject& object = control->Object();
        const RectTransform& rect = RectTransform::Of(object);
        const Vector2 point = LocalPointToScreen(rect, rect.GetRect().Center());
        const auto graphics = object.GetComponentsInChildren<Graphic>();
        const GameObject* hit = EventSystem::Raycast(point);
        std::string state = "can be pressed";
        if (!control->IsInteractable())
            state = "not interactable";
        else if (std::ranges::none_of(graphics,
                                      [](const Graphic* graphic) { return CanvasSystem::IsShown(*graphic); }))
            state = "hidden";
        else if (!window.SafeArea().Contains(point))
            state = fmt::format("off the screen at {:.0f},{:.0f}", point.x, point.y);
        else if (!hit || !hit->GetTransform().IsChildOf(rect))
            state = "covered by " + (hit ? hit->name : std::string("nothing"));
        else
            state = "can be pressed";
        if (state != "hidden" || all) description += fmt::format("\n    \"{}\": {}", object.name, state);
    }
    return description;
}

/// The menu is reached when its play button can be pressed.
bool IsAtMenu(const Window& window) {
    if (GameController::IsGameActive() || !UIController::IsDisplayed<UIMainMenu>()) return false;
    return std::ranges::any_of(TappableControls(window),
                               [](const Target& target) { return target.name == "Play"; });
}

class Monkey {
public:
    explicit Monkey(const MonkeyOptions& options)
        : options(options), random(options.seed),
          player({.beforeLaunch = [this] { PrepareLaunch(); }, .dailyPopups = true}) {
        Random() = RandomGenerator(options.seed);
        player.seed = options.seed * 1'000'003;
        Check("the first launch", player.log.TakeAllErrors());
        AfterLaunch();
    }

    MonkeyResult Run() {
        while (Frames() < options.frames && result.fault.empty()) {
            Step();
            ++result.steps;
            if (options.reportEvery && Frames() / options.reportEvery != lastReport) {
                lastReport = Frames() / options.reportEvery;
                fmt::print("{} frames, {} steps, {} launches\n", Frames(), result.steps, result.launches);
                std::fflush(stdout);
            }
        }
        result.frames = Frames();
        if (!result.fault.empty()) {
            result.fault += "\nseed " + std::to_string(options.seed) + ", the last steps:";
            for (const std::string& step : history) result.fault += "\n  " + step;
        }
        return result;
    }

private:
    static constexpr size_t HISTORY = 40;
    static constexpr int STEPS_BETWEEN_ROUTES_HOME = 150;
    static constexpr int MAX_TAPS_HOME = 40;

    int64_t Frames() const { return framesBefore + Time::FrameCount(); }

    double Uniform(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    }
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    bool Chance(double probability) { return Uniform(0, 1) < probability; }

    template <class T>
    const T& Pick(const std::vector<T>& items) {
        return items[size_t(Between(0, int(items.size()) - 1))];
    }

    void Note(std::string step) {
        history.push_back(fmt::format("frame {}: {}", Frames(), step));
        if (history.size() > HISTORY) history.pop_front();
    }

    Vector2 AnyPoint() {
        const Vector2Int size = player.window->size;
        return {float(Uniform(0, size.x)), float(Uniform(0, size.y))};
    }

    // Launches.

    void PrepareLaunch() {
        ServiceFaults& next = faults;
        next = {};
        if (Chance(0.3)) {
            next.store.failInitialize = Chance(0.2);
            next.store.declinePurchases = Chance(0.4);
            next.store.stallAnswers = Chance(0.3);
            next.store.answerTwice = Chance(0.4);
            next.store.failRestore = Chance(0.4);
        }
        next.store.answerDelaySeconds = Uniform(0, 2);
        next.consentFormRequired = Chance(0.3);
        next.consentAnswer = LocalConsent::FormAnswer(Between(0, 2));
        next.consentUpdateFails = Chance(0.1);
        next.remoteFile = ServiceFaults::RemoteFile(Between(0, 2));

        auto store = std::make_shared<LocalStore>(LocalStore::LoadCatalogue("shop_test_store.json"));
        store->askBuyer = Scenes::AskTestPurchase;
        store->faults = next.store;
        Services::Provide<StoreService>(store);

        auto consent = std::make_shared<LocalConsent>();
        consent->formRequired = next.consentFormRequired;
        consent->formAnswer = next.consentAnswer;
        if (next.consentUpdateFails) consent->updateError = "The consent service cannot be reached";
        Services::Provide<ConsentService>(consent);

        const std::string remotePath = Files::PersistentPath(LocalRemoteConfig::FILE_NAME);
        switch (next.remoteFile) {
        case ServiceFaults::RemoteFile::None: Files::Delete(remotePath); break;
        case ServiceFaults::RemoteFile::Valid:
            Files::WriteAtomically(remotePath, fmt::format(R"({{"TOTAL_GAMES_FOR_DIFFICULTY": {}, )"
                                                           R"("GAMES_LOST_COUNT_FOR_DIFFICULTY": {}}})",
                                                           Between(-5, 20), Between(-5, 20)));
            break;
        case ServiceFaults::RemoteFile::Damaged: Files::WriteAtomically(remotePath, "{\"TOTAL_GAMES"); break;
        }
        Services::Provide<RemoteConfigService>(std::make_shared<LocalRemoteConfig>());
    }

    void AfterLaunch() {
        ledger.Attach();
        GameObject::Create("Monkey's frame checks").AddComponent<FrameWatcher>().Attach(frameChecks);
        Note("launched with " + faults.Describe());
    }

    /// Whether a purchase that the next start will offer again is waiting in the store's receipts.
    static bool IsPurchasePending() {
        const std::string path = Files::PersistentPath(LocalStore::RECEIPTS_FILE);
        if (!Files::Exists(path)) return false;
        static const std::regex uncompleted(R"("completed"\s*:\s*false)");
        return std::regex_search(Files::Read(path), uncompleted);
    }

    /// The reward of the season's mission when the progress waiting to be applied completes it: the menu
    /// applies it and grants the reward as it first shows, at the next launch too.
    static std::optional<Pellio::ChallengeInfo> MissionAboutToComplete() {
        const Pellio::ChallengeManager* challenges = Pellio::ChallengeManager::Instance();
        if (!challenges) return std::nullopt;
        const auto& season = challenges->CurrentSeasonHandler().CurrentSeasonInfo();
        if (!season || season->currentChallengeIndex < 0 ||
            size_t(season->currentChallengeIndex) >= season->challenges.size())
            return std::nullopt;
        const Pellio::ChallengeInfo& mission = season->challenges[size_t(season->currentChallengeIndex)];
        if (season->currentChallengeProgress + season->currentChallengeNewDelta < mission.challengeCount)
            return std::nullopt;
        return mission;
    }

    /// What a completed mission may add to a count at the launch, besides what was there.
    static int MissionReward(const std::optional<Pellio::ChallengeInfo>& mission,
                             Pellio::RewardTypeEnum kind) {
        return mission && mission->rewardDataType == kind ? mission->rewardCount : 0;
    }

    static Pellio::RewardTypeEnum RewardKindOf(PUType type) {
        switch (type) {
        case PUType::Undo: return Pellio::RewardTypeEnum::Undo;
        case PUType::Hint: return Pellio::RewardTypeEnum::Hint;
        case PUType::Shuffle: return Pellio::RewardTypeEnum::Shuffle;
        }
        return Pellio::RewardTypeEnum::Coins;
    }

    void Relaunch(bool crash) {
        const int coins = CurrenciesController::Get(CurrencyType::Coins);
        std::map<PUType, int> powerUps;
        for (const PUType type : POWER_UPS) powerUps[type] = PUController::Amount(type);
        const bool purchasePending = IsPurchasePending();
        const std::optional<Pellio::ChallengeInfo> mission = MissionAboutToComplete();

        ++result.launches;
        if (crash) {
            Note("crashes and launches again");
            framesBefore += Time::FrameCount();
            player.CrashAndRelaunch();
        } else {
            const Seconds away{Chance(0.5) ? Uniform(0, 30) : Uniform(0, 3 * 3600)};
            Note(fmt::format("quits and launches again after {:.0f} s", away.count()));
            framesBefore += Time::FrameCount();
            player.RelaunchAfter(away);
        }
        Check("the launch", errors.Take());
        if (!result.fault.empty()) return;

        // A quit writes everything; only a purchase that the store offers again may add to it, and the
        // reward of a mission that the menu completes as it shows (unless the season ended meanwhile).
        const auto isKept = [&](int before, int after, Pellio::RewardTypeEnum kind) {
            return after == before || after == before + MissionReward(mission, kind);
        };
        if (!crash && !purchasePending) {
            if (!isKept(coins, CurrenciesController::Get(CurrencyType::Coins), Pellio::RewardTypeEnum::Coins))
                Fail(fmt::format("{} coins before the quit, {} after the launch", coins,
                                 CurrenciesController::Get(CurrencyType::Coins)));
            for (const PUType type : POWER_UPS)
                if (!isKept(powerUps[type], PUController::Amount(type), RewardKindOf(type)))
                    Fail(fmt::format("{} {} before the quit, {} after the launch", powerUps[type],
                                     EnumName(type), PUController::Amount(type)));
        }
        AfterLaunch();
    }

    // Checks.

    void Fail(std::string what) {
        if (result.fault.empty()) result.fault = std::move(what);
    }

    void Check(std::string_view when, const std::vector<std::string>& logged) {
        for (const std::string& error : logged)
            if (!IsCausedByTheFaults(error)) Fail(fmt::format("an error in {}: {}", when, error));
    }

    /// The consent service's failures are logged as errors, as they should be, when the launch made it fail.
    bool IsCausedByTheFaults(const std::string& error) const {
        const auto says = [&error](std::string_view text) { return error.find(text) != std::string::npos; };
        return (faults.consentUpdateFails && says("[AdsManager]: Failed to gather consent: ")) ||
               (faults.consentFormRequired && faults.consentAnswer == LocalConsent::FormAnswer::Error &&
                says("[AdsManager]: Failed to show consent: "));
    }

    void CheckInvariants() {
        Check("the step", errors.Take());
        if (!frameChecks.fault.empty()) Fail(frameChecks.fault);
        if (::testing::Test::HasFailure()) Fail("a check of the test failed; see above");
        if (!ledger.fault.empty()) Fail(ledger.fault);
        if (CurrenciesController::Get(CurrencyType::Coins) < 0)
            Fail(fmt::format("a debt of {} coins", -CurrenciesController::Get(CurrencyType::Coins)));
        for (const PUType type : POWER_UPS)
            if (PUController::Amount(type) < 0)
                Fail(fmt::format("{} {} power-ups", PUController::Amount(type), EnumName(type)));
        const int lives = LivesManager::Lives();
        if (lives < 0 || lives > LivesManager::Data().maxLivesCount) Fail(fmt::format("{} lives", lives));
        ExpectEachPassengerInOnePlace();
        if (::testing::Test::HasFailure()) Fail("a passenger is not in exactly one place; see above");
        ExpectEachPassengerOnTheBoardToLookAsFreeAsItIs();
        if (::testing::Test::HasFailure()) Fail("a passenger does not look as free as it is; see above");
    }

    /// Presses the way back, as a player looking for the menu would, until the menu shows.
    void RouteHome() {
        // In order of preference: what closes an ad, a sheet or a popup comes before what leaves a page.
        static const std::vector<std::string> WAY_BACK = {
            "Close Button", "Cancel", "Quit",  "Home", "Home tab",   "Close store",
            "No thanks",    "Got it", "Close", "Menu", "Tap to play"};
        ++result.routesHome;
        Note("looks for the way back to the menu");
        // A player looking for the way out waits for each screen to settle; so does the monkey, at an even
        // frame rate, with the taps it queued already taken.
        const Seconds frameTime = std::exchange(player.frameTime, Seconds(1.0 / 60));
        std::map<std::string, int> tried;
        for (int tap = 0; tap < MAX_TAPS_HOME; ++tap) {
            player.Wait(1s);
            if (IsAtMenu(*player.window)) {
                player.frameTime = frameTime;
                return;
            }
            const std::vector<Target> targets = TappableControls(*player.window);
            const Target* best = nullptr;
            for (const std::string& name : WAY_BACK) {
                const auto found = std::ranges::find(targets, name, &Target::name);
                // A button that was pressed in vain a few times is passed over for the next.
                if (found != targets.end() && tried[name] < 3) {
                    best = &*found;
                    break;
                }
            }
            if (options.trace) {
                fmt::print("route: {} (menu {}, game {}, level {}, lives {})\n",
                           best ? best->name : "(nothing)", UIController::IsDisplayed<UIMainMenu>(),
                           GameController::IsGameActive(), LevelController::DisplayLevelNumber(),
                           LivesManager::Lives());
                for (const Corvane::UIPage* page : FindComponents<Corvane::UIPage>())
                    if (page->IsPageDisplayed()) fmt::print("  page {}\n", page->Object().name);
                if (!best) fmt::print("{}\n", DescribeControls(*player.window, true));
            }
            if (!best && faults.store.stallAnswers && IsPurchasePending()) {
                // The store holds its answer back until the next launch, as a phone's store does when the
                // game is killed during a purchase; meanwhile the payment panel rightly blocks the game.
                Relaunch(false);
                if (!result.fault.empty()) return;
                continue;
            }
            if (!best) continue;
            ++tried[best->name];
            player.TapAt(best->point);
        }
        Fail(fmt::format("no way back to the menu in {} taps on a screen of {}x{}; the controls:{}",
                         MAX_TAPS_HOME, player.window->size.x, player.window->size.y,
                         DescribeControls(*player.window)));
    }

    // Steps.

    void Step() {
        const int roll = Between(0, 999);
        if (++stepsSinceHome >= STEPS_BETWEEN_ROUTES_HOME) {
            stepsSinceHome = 0;
            RouteHome();
        } else if (GameController::IsGameActive() && Chance(0.15)) {
            PressPowerUp();
        } else if (roll < 300) {
            TapControl();
        } else if (roll < 480) {
            TapPassenger();
        } else if (roll < 560) {
            const Vector2 point = AnyPoint();
            Note(fmt::format("taps at {:.0f},{:.0f}", point.x, point.y));
            player.TapAt(point);
        } else if (roll < 610) {
            Burst();
        } else if (roll < 660) {
            const Vector2 from = AnyPoint(), to = AnyPoint();
            const Seconds duration{Uniform(0, 1.5)};
            Note(fmt::format("drags from {:.0f},{:.0f} to {:.0f},{:.0f}", from.x, from.y, to.x, to.y));
            player.Drag(from, to, duration);
        } else if (roll < 690) {
            const Vector2 point = AnyPoint();
            Note("holds a press");
            player.Press(point);
            player.Wait(Seconds(Uniform(0, 3)));
            if (Chance(0.5)) player.MovePointer(AnyPoint());
            player.Release();
        } else if (roll < 850) {
            const Seconds duration{Chance(0.8) ? Uniform(0, 3) : Uniform(3, 40)};
            Note(fmt::format("waits {:.1f} s", duration.count()));
            player.Wait(duration);
        } else if (roll < 880) {
            static const std::vector<double> FRAME_TIMES = {1.0 / 240, 1.0 / 120, 1.0 / 60, 1.0 / 60,
                                                            1.0 / 30,  0.07,      0.25,     1.5};
            player.frameTime = Seconds(Pick(FRAME_TIMES));
            Note(fmt::format("frames of {:.4f} s", player.frameTime.count()));
            player.Frame(Between(1, 30));
        } else if (roll < 900) {
            const Seconds away{Chance(0.5) ? Uniform(0, 60) : Uniform(60, 7200)};
            Note(fmt::format("pauses for {:.0f} s", away.count()));
            player.PauseFor(away);
        } else if (roll < 915) {
            Note("loses the focus");
            player.Send({FocusLost});
            player.Frame(Between(0, 60));
            player.Send({FocusGained});
        } else if (roll < 935) {
            Resize();
        } else if (roll < 955) {
            JumpClock();
        } else if (roll < 970) {
            Type();
        } else if (roll < 985) {
            TapControl();
        } else if (roll < 996) {
            Relaunch(false);
        } else {
            Relaunch(true);
        }
        CheckInvariants();
    }

    void TapControl() {
        const std::vector<Target> targets = TappableControls(*player.window);
        if (targets.empty()) return player.Frame();
        const Target& target = Pick(targets);
        Note("taps \"" + target.name + "\"");
        player.TapAt(target.point);
    }

    /// A power-up button, often, with a grant now and then when there is none left, so that the offers,
    /// the effects and the level's end meet in every order.
    void PressPowerUp() {
        const PUType type = POWER_UPS[size_t(Between(0, int(POWER_UPS.size()) - 1))];
        const std::string name(EnumName(type));
        if (PUController::Amount(type) == 0 && Chance(0.6)) {
            const int amount = Between(1, 3);
            Note(fmt::format("is granted {} {}", amount, name));
            PUController::AddPowerUp(type, amount);
            player.Frame();
        }
        const std::vector<Target> targets = TappableControls(*player.window);
        const auto button = std::ranges::find(targets, name, &Target::name);
        if (button == targets.end()) return player.Frame();
        const int presses = Chance(0.2) ? Between(2, 4) : 1;
        Note(fmt::format("presses \"{}\" {} times", name, presses));
        for (int press = 0; press < presses; ++press) {
            player.TapAt(button->point);
            if (Chance(0.5)) player.Frame(Between(1, 20));
        }
    }

    void TapPassenger() {
        if (!LevelController::IsStageLoaded() || !Camera::Main()) return player.Frame();
        const bool reachable = Chance(0.8) && !LevelController::HighlightedElements().empty();
        const auto& elements =
            reachable ? LevelController::HighlightedElements() : LevelController::LevelElements();
        if (elements.empty()) return player.Frame();
        const ElementPosition cell = Pick(elements)->GetElementPosition();
        Note("taps the passenger at " + cell.ToString());
        player.TapAt(ScreenPointOfCell(cell));
        // While the passenger is on the way, so that an offer or an effect can meet the level's end.
        if (Chance(0.25)) PressPowerUp();
    }

    void Burst() {
        const Vector2 centre = AnyPoint();
        const int taps = Between(2, 12);
        const int frames = Between(0, 3);
        Note(fmt::format("taps {} times around {:.0f},{:.0f} within {} frames", taps, centre.x, centre.y,
                         frames));
        for (int i = 0; i < taps; ++i) {
            const Vector2 point = centre + Vector2(float(Uniform(-40, 40)), float(Uniform(-40, 40)));
            player.window->events.push_back({PointerDown, point});
            player.window->events.push_back({PointerUp, point});
            if (frames > 0 && Chance(0.5)) player.Frame(1);
        }
        player.Frame(frames + 1);
    }

    void Resize() {
        // Portrait, from a tall phone to a tablet, as the game is played; a phone's notch at the top and its
        // home bar at the bottom.
        static const std::vector<Vector2Int> SIZES = {
            {540, 960},   {720, 1280}, {360, 780},   {600, 800},  Platform::SdlWindow::SMALLEST_SIZE,
            {1080, 1920}, {768, 1024}, {1170, 2532}, {800, 1280}, {480, 1040}};
        player.window->size = Pick(SIZES);
        const float scale = float(player.window->size.y) / 1920;
        player.window->notch = Chance(0.3) ? Insets{.top = float(Between(0, 90)) * scale,
                                                    .bottom = float(Between(0, 40)) * scale}
                                           : Insets{};
        Note(fmt::format("resizes the window to {}x{}", player.window->size.x, player.window->size.y));
        player.Frame(Between(1, 5));
    }

    void JumpClock() {
        const int kind = Between(0, 2);
        if (kind == 0) {
            const double by = -Uniform(60, 10 * 86400);
            Note(fmt::format("sets the date back by {:.0f} s", -by));
            player.clock->ShiftCalendar(by);
        } else if (kind == 1) {
            const double by = Chance(0.5) ? Uniform(60, 86400) : Uniform(86400, 90 * 86400);
            Note(fmt::format("sets the date ahead by {:.0f} s", by));
            player.clock->ShiftCalendar(by);
        } else {
            const double by = Uniform(1, 1800);
            Note(fmt::format("stalls for {:.0f} s", by));
            player.clock->Advance(by);
        }
        player.Frame(Between(1, 10));
    }

    void Type() {
        static const std::vector<std::string> TEXTS = {
            "a", "Zé", "名前", "مرحبا", "🚌🚌", "\t", "%s{}{0}", std::string(300, 'W'), "\xff\xfe", ""};
        if (Chance(0.5)) {
            Note("types text");
            player.Send({Text, {}, Pick(TEXTS)});
        } else {
            const EditKey key = EditKey(Between(1, 8));
            Note(fmt::format("presses key {}", int(key)));
            player.Send({Key, {}, {}, key});
        }
    }

    MonkeyOptions options;
    std::mt19937_64 random;
    ServiceFaults faults;
    Player player;
    ErrorSink errors{options.trace};
    CoinLedger ledger;
    FrameChecks frameChecks;
    MonkeyResult result;
    std::deque<std::string> history;
    int64_t framesBefore = 0;
    int64_t lastReport = 0;
    int stepsSinceHome = 0;
};

} // namespace

MonkeyResult RunMonkey(const MonkeyOptions& options) {
    Monkey monkey(options);
    return monkey.Run();
}

} // namespace Testing
