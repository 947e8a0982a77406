// The program itself in a real window: started on a display of its own with an empty persistent folder,
// played with the mouse, closed as a player closes it and started again. Where to press is worked out by
// the game's own camera and layout at the window's size, so the program is given nothing a player lacks.

#include "framework/save/save_controller.h"
#include "framework/ui/pages/ui_controller.h"
#include "platform/ui/rect_transform.h"
#include "screens/menu/ui_main_menu.h"
#include "tests/player/board_player.h"
#include "tests/window/close_request.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

extern char** environ;

namespace Testing {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// Whether a program of that name is on the path.
bool Installed(const std::string& program) {
    return std::system(("command -v " + program + " > /dev/null 2>&1").c_str()) == 0;
}

std::string ReadFile(const fs::path& path) {
    std::stringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

/// Runs until the condition holds, looking every tenth of a second; false if it never did.
bool WaitFor(const std::function<bool()>& condition, std::chrono::seconds limit) {
    const auto end = Clock::now() + limit;
    while (!condition()) {
        if (Clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

/// A child process, ended with SIGKILL if it is still running when it goes out of scope.
class Child {
public:
    /// Starts `arguments` with the extra `environment` and its output to `output` (or nowhere).
    Child(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
          const fs::path& output) {
        std::vector<std::string> variables = environment;
        for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
        std::vector<char*> argv, envp;
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        for (const std::string& variable : variables) envp.push_back(const_cast<char*>(variable.c_str()));
        argv.push_back(nullptr);
        envp.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        const std::string target = output.empty() ? "/dev/null" : output.string();
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, target.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        if (pid <= 0 || exitCode) return;
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }

    bool Started() const { return pid > 0; }

    /// The exit code once it has ended within the limit; -1 for a signal.
    std::optional<int> WaitForExit(std::chrono::seconds limit) {
        WaitFor(
            [&] {
                int status = 0;
                if (waitpid(pid, &status, WNOHANG) != pid) return false;
                exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                return true;
            },
            limit);
        return exitCode;
    }

private:
    pid_t pid = -1;
    std::optional<int> exitCode;
};

/// A virtual display of its own, on the first free number, which the server picks and reports.
class Display {
public:
    Display() {
        // The server writes its number to this pipe once it accepts connections.
        int ends[2];
        if (pipe(ends) != 0) return;
        server = std::make_unique<Child>(std::vector<std::string>{"Xvfb", "-displayfd",
                                                                  std::to_string(ends[1]), "-screen", "0",
                                                                  "1080x1920x24", "-nolisten", "tcp"},
                                         std::vector<std::string>{}, fs::path{});
        close(ends[1]);
        std::string number;
        pollfd reading{.fd = ends[0], .events = POLLIN, .revents = 0};
        char c = 0;
        while (poll(&reading, 1, 20000) > 0 && read(ends[0], &c, 1) == 1 && c != '\n') number += c;
        close(ends[0]);
        if (number.empty()) return;
        name = ":" + number;
        // Ready once a client is answered on it, not only once the server says so.
        answers =
            WaitFor([this] { return !Xdotool("getdisplaygeometry").empty(); }, std::chrono::seconds(10));
    }

    bool Ready() const { return server && server->Started() && answers; }
    const std::string& Name() const { return name; }

    /// What an xdotool command prints on this display.
    std::string Xdotool(const std::string& arguments) const {
        const std::string command = "DISPLAY=" + name + " xdotool " + arguments + " 2>/dev/null";
        std::string output;
        if (FILE* pipe = popen(command.c_str(), "r")) {
            char buffer[256];
            while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
            pclose(pipe);
        }
        return output;
    }

private:
    std::unique_ptr<Child> server;
    std::string name;
    bool answers = false;
};

struct WindowPlace {
    unsigned long id = 0;
    Vector2Int position;
    Vector2Int size;
};

/// The game's window, once it is mapped: its id and where it lies on the display.
std::optional<WindowPlace> FindGameWindow(const Display& display) {
    std::optional<WindowPlace> found;
    WaitFor(
        [&] {
            std::istringstream ids(display.Xdotool("search --onlyvisible --name '^Stavoro$'"));
            unsigned long id = 0;
            if (!(ids >> id)) return false;
            const std::string shell = display.Xdotool("getwindowgeometry --shell " + std::to_string(id));
            std::smatch match;
            const std::regex geometry("X=(-?\\d+)\\s+Y=(-?\\d+)\\s+WIDTH=(\\d+)\\s+HEIGHT=(\\d+)");
            if (!std::regex_search(shell, match, geometry)) return false;
            found = WindowPlace{
                id, {std::stoi(match[1]), std::stoi(match[2])}, {std::stoi(match[3]), std::stoi(match[4])}};
            return true;
        },
        std::chrono::seconds(30));
    return found;
}

/// A left click at a point of the game's screen (pixels from its bottom left).
void Click(const Display& display, const WindowPlace& window, Vector2 point) {
    const int x = window.position.x + static_cast<int>(point.x);
    const int y = window.position.y + window.size.y - 1 - static_cast<int>(point.y);
    display.Xdotool(fmt::format("mousemove {} {} sleep 0.1 mousedown 1 sleep 0.08 mouseup 1", x, y));
}

/// The menu's first showing brings its daily popup a second later, and it grows in.
constexpr std::chrono::milliseconds POPUP_WAIT{2500};

Vector2 CentreOf(const Player& player, std::string_view name) {
    const GameObject* object = player.Find(name);
    EXPECT_TRUE(object) << name << " is not shown";
    if (!object) return {};
    const RectTransform& rect = RectTransform::Of(*object);
    return LocalPointToScreen(rect, rect.GetRect().Center());
}

/// Where the first level's solution is pressed, and on the menu of the next launch the close button of its
/// daily popup and the play button, on a screen of that size: the same game on the test back ends draws
/// them there.
struct Targets {
    std::vector<Vector2> firstLevel;
    std::optional<Vector2> popupClose;
    Vector2 playButton;
};

Targets WorkOutTargets(Vector2Int screen) {
    Targets targets;
    Player player{{.screen = screen, .dailyPopups = true}};
    for (const ElementPosition cell : {ElementPosition{1, 0}, {1, 1}, {0, 1}, {2, 1}, {2, 0}, {0, 0}})
        targets.firstLevel.push_back(ScreenPointOfCell(cell));

    // A player past the first level starts on the menu.
    for (int* number : {&GameController::Save().DisplayLevelNumber, &GameController::Save().RealLevelNumber,
                        &GameController::Save().MaxReachedLevelIndex})
        *number = 1;
    Corvane::SaveController::Save(true);
    Corvane::SaveController::WaitForWrites();
    player.CrashAndRelaunch();
    player.Frame();
    EXPECT_TRUE(Corvane::UIController::IsDisplayed<Corvane::UIMainMenu>());
    player.Wait(POPUP_WAIT);
    if (player.Sees("Close")) {
        targets.popupClose = CentreOf(player, "Close");
        player.Tap("Close");
        player.Wait(1s);
    }
    targets.playButton = CentreOf(player, "Play");
    return targets;
}

/// Where the first launch's consent form has its agree button on a screen of that size.
Vector2 WorkOutConsentAgree(Vector2Int screen) {
    Player player{{.screen = screen, .skipLoading = false, .consent = ConsentAnswer::Unanswered}};
    EXPECT_TRUE(player.WaitUntil([&player] { return player.Sees("Test consent"); }, 1s));
    return CentreOf(player, "Agree");
}

constexpr char CONSENT_ASKED[] = "The test consent form asks whether ads may be shown.";

/// The number that a record of the save file holds for `field`, or -1.
int SavedNumber(const fs::path& save, const std::string& field) {
    std::smatch match;
    const std::string text = ReadFile(save);
    if (!std::regex_search(text, match, std::regex("\"" + field + "\":(-?\\d+)"))) return -1;
    return std::stoi(match[1]);
}

/// An empty folder of this process's own, for one test's persistent files and logs.
fs::path EmptyFolder(std::string_view name) {
    const fs::path folder = fs::temp_directory_path() / (std::string(name) + "-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

/// What the program is started with: the display, and `root` for its persistent folder and home.
std::vector<std::string> GameEnvironment(const Display& display, const fs::path& root) {
    // Under the address sanitizer, the system's display and bus libraries leave allocations behind at exit
    // that no suppression can name (some are in drivers already unloaded). The game's own leaks are found
    // by every other test under the same sanitizer, so this program is not checked for them.
    return {"DISPLAY=" + display.Name(), "XDG_DATA_HOME=" + root.string(), "HOME=" + root.string(),
            "ASAN_OPTIONS=detect_leaks=0"};
}

/// Why no window came: whether the display answers, and what the program logged.
std::string NoWindow(const Display& display, const fs::path& log) {
    return "no window; the display " + display.Name() + " answers: " + display.Xdotool("getdisplaygeometry") +
           "\n" + ReadFile(log);
}

TEST(RealWindow, ALevelWonWithTheMouseIsKeptAfterTheWindowClosesAndTheNextStartOpensOnTheMenu) {
    if (!Installed("Xvfb") || !Installed("xdotool")) GTEST_SKIP() << "Xvfb and xdotool are needed";
    const Display display;
    ASSERT_TRUE(display.Ready()) << "the virtual display did not start";

    const fs::path root = EmptyFolder("stavoro-window");
    const fs::path save = root / "Pellio/Stavoro/save";
    const std::vector<std::string> environment = GameEnvironment(display, root);
    const auto logOf = [&](int launch) { return root / ("launch" + std::to_string(launch) + ".log"); };
    // The level is loaded behind the loading screen, which then stays for its two seconds and fades.
    const auto waitForLevel = [&](int launch) {
        EXPECT_TRUE(WaitFor([&] { return ReadFile(logOf(launch)).find("Active slots") != std::string::npos; },
                            std::chrono::seconds(60)))
            << ReadFile(logOf(launch));
        std::this_thread::sleep_for(std::chrono::seconds(4));
    };

    {
        Child game({STAVORO_PROGRAM}, environment, logOf(1));
        ASSERT_TRUE(game.Started());
        const std::optional<WindowPlace> window = FindGameWindow(display);
        ASSERT_TRUE(window) << NoWindow(display, logOf(1));
        const Targets targets = WorkOutTargets(window->size);

        // A first launch asks for consent to ads over the loading screen, which waits for the answer.
        const Vector2 agree = WorkOutConsentAgree(window->size);
        ASSERT_TRUE(WaitFor([&] { return ReadFile(logOf(1)).find(CONSENT_ASKED) != std::string::npos; },
                            std::chrono::seconds(60)))
            << ReadFile(logOf(1));
        std::this_thread::sleep_for(std::chrono::seconds(1));
        Click(display, *window, agree);
        EXPECT_TRUE(
            WaitFor([&] { return ReadFile(logOf(1)).find("form was answered: agreed") != std::string::npos; },
                    std::chrono::seconds(10)))
            << ReadFile(logOf(1));

        // It then opens on the first level, whose tutorial asks for the taps in this order.
        waitForLevel(1);
        for (const Vector2& point : targets.firstLevel) {
            Click(display, *window, point);
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        }
        // The win is written at once.
        EXPECT_TRUE(
            WaitFor([&] { return SavedNumber(save, "MaxReachedLevelIndex") == 1; }, std::chrono::seconds(30)))
            << ReadFile(logOf(1));

        ASSERT_TRUE(RequestClose(display.Name(), window->id));
        EXPECT_EQ(game.WaitForExit(std::chrono::seconds(30)), 0) << ReadFile(logOf(1));
    }
    EXPECT_EQ(SavedNumber(save, "MaxReachedLevelIndex"), 1);
    EXPECT_EQ(SavedNumber(save, "livesCount"), 5) << "the tutorial level is free";

    {
        // The second start opens on the menu, whose play button starts the second level for a life.
        Child game({STAVORO_PROGRAM}, environment, logOf(2));
        const std::optional<WindowPlace> window = FindGameWindow(display);
        ASSERT_TRUE(window) << NoWindow(display, logOf(2));
        const Targets targets = WorkOutTargets(window->size);
        if (targets.popupClose) {
            // The popup logs its choice as it starts to grow in; its buttons answer once it has.
            ASSERT_TRUE(
                WaitFor([&] { return ReadFile(logOf(2)).find("Showing promotion") != std::string::npos; },
                        std::chrono::seconds(60)))
                << ReadFile(logOf(2));
            std::this_thread::sleep_for(std::chrono::seconds(2));
            Click(display, *window, *targets.popupClose);
            std::this_thread::sleep_for(std::chrono::seconds(2));
        } else {
            std::this_thread::sleep_for(std::chrono::seconds(8));
        }
        Click(display, *window, targets.playButton);
        std::this_thread::sleep_for(std::chrono::seconds(4));

        ASSERT_TRUE(RequestClose(display.Name(), window->id));
        EXPECT_EQ(game.WaitForExit(std::chrono::seconds(30)), 0) << ReadFile(logOf(2));
    }
    EXPECT_EQ(SavedNumber(save, "MaxReachedLevelIndex"), 1);
    EXPECT_EQ(SavedNumber(save, "livesCount"), 4) << "the level from the menu took its life";
    EXPECT_EQ(ReadFile(logOf(2)).find(CONSENT_ASKED), std::string::npos) << "the answer was not kept";
    // An error in the program's own log is a fault as it is in every other test: a service that the game
    // asks for but the program does not provide, for one, is logged as one.
    for (const int launch : {1, 2}) {
        const std::string log = ReadFile(logOf(launch));
        EXPECT_EQ(log.find("[error]"), std::string::npos) << "launch " << launch << ":\n" << log;
    }
    EXPECT_NE(ReadFile(logOf(2)).find("[AdsManager]: Dummy is trying to initialize!"), std::string::npos)
        << "the kept agreement did not let the ads start";
    fs::remove_all(root);
}

// The program as a player first meets it: started on an empty persistent folder, left until the game scene
// has opened behind the loading screen, and closed from the window. Built with a sanitizer, the program
// ends with a non-zero code on any report, so this is also how a fault between its threads is caught.
TEST(RealWindow, AFirstStartOpensTheGameSceneAndClosesFromTheWindowWithExitCodeZero) {
    if (!Installed("Xvfb") || !Installed("xdotool")) GTEST_SKIP() << "Xvfb and xdotool are needed";
    const Display display;
    ASSERT_TRUE(display.Ready()) << "the virtual display did not start";

    const fs::path root = EmptyFolder("stavoro-first-start");
    const fs::path log = root / "launch.log";
    // The consent form of a first launch would hold the loading; the other window test answers it.
    fs::create_directories(root / "Pellio/Stavoro");
    std::ofstream(root / "Pellio/Stavoro/test_consent.json") << R"({"agreed": true})";
    Child game({STAVORO_PROGRAM}, GameEnvironment(display, root), log);
    ASSERT_TRUE(game.Started());
    const std::optional<WindowPlace> window = FindGameWindow(display);
    ASSERT_TRUE(window) << NoWindow(display, log);
    // The loading screen stays until the level behind it is ready; a sanitized build is many times slower.
    ASSERT_TRUE(WaitFor([&] { return ReadFile(log).find("[Loading]: Done") != std::string::npos; },
                        std::chrono::seconds(120)))
        << ReadFile(log);
    std::this_thread::sleep_for(std::chrono::seconds(2));

    ASSERT_TRUE(RequestClose(display.Name(), window->id));
    EXPECT_EQ(game.WaitForExit(std::chrono::seconds(60)), 0) << ReadFile(log);
    fs::remove_all(root);
}

} // namespace
} // namespace Testing
