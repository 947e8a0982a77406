/*
 * Turns a command word into work on numbered level files, casual game records or pictures. The
 * commands that generate, solve and check go through ForEachLevel, which reports a failing level
 * and carries on; the others stop at the first exception, which main prints. Generating and
 * solving write their files first and then call CheckLevel, which reads them back from disk, so
 * the files themselves are what gets tested.
 */
#include "tools/levels/generator.h"
#include "tools/levels/grader.h"
#include "tools/levels/level_file.h"
#include "tools/levels/pictures.h"
#include "tools/levels/text_file.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fmt/core.h>
#include <stdexcept>

using namespace LevelAuthoring;

namespace {

constexpr const char* PLANS_PATH = "tools/levels/plans.txt";
constexpr const char* USAGE = R"(Run from the repository's root:
  stavoro_levels generate [NUMBER...]   make levels and solutions from tools/levels/plans.txt
  stavoro_levels solve [NUMBER...]      write solutions for levels edited by hand
  stavoro_levels check [NUMBER...]      validate, grade and replay the solutions
  stavoro_levels casual FILE            record a casual game of every level, for the real game to replay
  stavoro_levels sheet FILE.png         draw every board
  stavoro_levels plot FILE.png          draw the difficulty curve
Without numbers, a command takes every level.
)";

using Words = std::vector<std::string>;

Level LoadLevel(int number) {
    return ParseLevel(ReadText(LevelPath(number)));
}

// Level n lands at index n - 1, and the pictures count on that when they label boards and points
// with index + 1. One unreadable level throws, and then there is no picture.
std::vector<Level> LoadAllLevels() {
    std::vector<Level> levels;
    for (int number = 1, count = CountLevels(); number <= count; ++number)
        levels.push_back(LoadLevel(number));
    return levels;
}

// Prints the figures before testing the taps, so a level that fails still shows its grade.
// Failures leave as exceptions for ForEachLevel to report under the level's path.
void CheckLevel(int number) {
    const Level level = LoadLevel(number);
    const Grade grade = GradeLevel(level);
    fmt::print("{:3} {:<20} {:2} x {:<2} {:3} passengers, {:5.1f}% won, {:4.1f}% dead ends\n", number,
               level.note, level.width, level.height, level.PassengerCount(), grade.wins, grade.deadEnds);
    for (const auto& [mode, taps] : ParseSolution(ReadText(SolutionPath(number)))) {
        if (!Proves(level, mode, taps))
            throw std::runtime_error(fmt::format("\"{}\" is no proof", NameOf(mode)));
    }
    // Names the first idle effect; a second one shows in a later run, after the first is dealt
    // with.
    if (const auto idle = IdleEffects(level); !idle.empty()) {
        throw std::runtime_error(fmt::format("{} makes no difference", NameOf(idle.front())));
    }
}

void GenerateLevel(const std::vector<Plan>& plans, int number) {
    const auto plan = std::ranges::find(plans, number, &Plan::number);
    if (plan == plans.end()) throw std::runtime_error("it has no plan");
    const SolvedLevel solved = Generate(*plan);
    // Nothing is written if Generate throws. A failure in the check below leaves both new files in
    // place to be looked at.
    WriteText(LevelPath(number), FormatLevel(solved.level));
    WriteText(SolutionPath(number), FormatSolution(solved.solution));
    CheckLevel(number);
}

/// Keeps each way of play whose solution still proves the level, so that replays change only where needed.
void SolveLevel(int number) {
    const Level level = LoadLevel(number);
    Solution solution;
    if (std::filesystem::exists(SolutionPath(number)))
        solution = ParseSolution(ReadText(SolutionPath(number)));
    for (Mode mode : MODES) {
        // A mode missing from the file is solved afresh, like one whose taps no longer win.
        if (solution.contains(mode) && Proves(level, mode, solution.at(mode))) continue;
        const auto taps = Solve(level, mode);
        // Throws before anything is written, so the old solution file stays whole even when an
        // earlier mode has found new taps.
        if (!taps) throw std::runtime_error(fmt::format("found no solution for \"{}\"", NameOf(mode)));
        solution[mode] = *taps;
    }
    WriteText(SolutionPath(number), FormatSolution(solution));
    CheckLevel(number);
}

/// The numbers that the words give, or every number up to `count` when there are no words.
std::vector<int> ChosenNumbers(const Words& words, int count) {
    std::vector<int> numbers;
    for (const std::string& word : words) {
        const char* end = word.data() + word.size();
        // emplace_back adds a zero and from_chars fills it in place. The whole word must be read:
        // "12a" stops at the a, short of the end, and is refused.
        if (std::from_chars(word.data(), end, numbers.emplace_back()).ptr != end) {
            throw std::runtime_error("\"" + word + "\" is not a level number");
        }
    }
    for (int number = 1; words.empty() && number <= count; ++number) numbers.push_back(number);
    return numbers;
}

/// Goes on past a level that fails, and answers whether none did.
template <typename Action>
bool ForEachLevel(const Words& words, int count, Action action) {
    // Without this, a run from the wrong directory would loop over nothing and report success.
    if (words.empty() && count == 0)
        throw std::runtime_error("found no levels; run from the repository's root");
    bool succeeded = true;
    // The words are read outside the try block, so one bad word ends the command before a single
    // level is touched.
    for (int number : ChosenNumbers(words, count)) {
        try {
            action(number);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}: {}\n", LevelPath(number), error.what());
            succeeded = false;
        }
    }
    return succeeded;
}

/// A line for each level: its number, how the game ended, and the taps.
void WriteCasualGames(const std::string& path) {
    // Indexed by the value of the game's outcome, so the order must match that enumeration.
    constexpr std::array OUTCOMES{"open", "won", "lost"};
    std::string text;
    for (int number = 1, count = CountLevels(); number <= count; ++number) {
        const auto game = RecordCasualGame(LoadLevel(number), static_cast<std::uint64_t>(number));
        // Such a level gets no line, which is why a line starts with its level's number.
        if (!game) continue;
        // Level 7, won by tapping (2, 0) and then (3, 1), becomes "007 won 2,0 3,1".
        text += fmt::format("{:03} {}", number, OUTCOMES[static_cast<int>(game->outcome)]);
        for (Cell cell : game->taps) text += fmt::format(" {},{}", cell.x, cell.y);
        text += "\n";
    }
    WriteText(path, text);
}

// Answers false after a failed level or a command it cannot use, and main turns that into exit
// code 1.
bool Run(const std::string& command, const Words& words) {
    if (command == "generate") {
        const std::vector<Plan> plans = ParsePlans(ReadText(PLANS_PATH));
        // Without words this takes 1 up to the count of plans, so their numbers must run without
        // gaps: with plans 1, 2 and 4, level 3 fails and 4 is not reached.
        return ForEachLevel(words, std::ssize(plans), [&](int number) { GenerateLevel(plans, number); });
    }
    if (command == "solve") return ForEachLevel(words, CountLevels(), SolveLevel);
    if (command == "check") return ForEachLevel(words, CountLevels(), CheckLevel);
    if (command == "casual" && words.size() == 1) {
        WriteCasualGames(words.front());
        return true;
    }
    if ((command == "sheet" || command == "plot") && words.size() == 1) {
        const auto draw = command == "sheet" ? DrawContactSheet : DrawDifficultyCurve;
        draw(LoadAllLevels()).Save(words.front());
        return true;
    }
    fmt::print(stderr, "{}", USAGE);
    return false;
}

} // namespace

int main(int argc, char** argv) {
    try {
        // With no arguments argc is 1, and min makes both ends of the range argv + 1. A plain argv
        // + 2 would start beyond the end.
        return Run(argc > 1 ? argv[1] : "", {argv + std::min(argc, 2), argv + argc}) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
