#include <gmock/gmock.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace Testing {
namespace {

namespace fs = std::filesystem;

/// A copy of the program beside a data folder whose `startup.json` is `startUp`, or missing, and whose other
/// files are the shipped ones. It is run from another folder, with a home of its own.
class ProgramCopy {
public:
    explicit ProgramCopy(const std::optional<std::string>& startUp)
        : root(fs::temp_directory_path() / ("stavoro-program-" + std::to_string(getpid()))) {
        fs::remove_all(root);
        fs::create_directories(root / "data");
        fs::create_directories(root / "home");
        for (const fs::directory_entry& entry : fs::directory_iterator(STAVORO_DATA_FOLDER))
            if (entry.path().filename() != "startup.json")
                fs::create_symlink(entry.path(), root / "data" / entry.path().filename());
        if (startUp) std::ofstream(root / "data/startup.json") << *startUp;
        fs::copy_file(STAVORO_PROGRAM, root / "stavoro");
    }
    ~ProgramCopy() { fs::remove_all(root); }

    /// The exit code, and what it wrote to the terminal.
    std::pair<int, std::string> Run() const {
        const fs::path output = root / "output.txt";
        const std::string command =
            "cd / && env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen HOME='" +
            (root / "home").string() + "' XDG_DATA_HOME='" + (root / "home").string() + "' '" +
            (root / "stavoro").string() + "' > '" + output.string() + "' 2>&1";
        const int status = std::system(command.c_str());
        std::stringstream text;
        text << std::ifstream(output).rdbuf();
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
    }

private:
    fs::path root;
};

TEST(Program, ADamagedOrMissingDataFileEndsStartUpWithOneMessageThatNamesFileMemberAndReason) {
    const std::pair<std::optional<std::string>, const char*> cases[] = {
        {R"({"save": {"autoSaveDelay": "soon"}})", "startup.json: save.autoSaveDelay: expected a number"},
        {std::nullopt, "startup.json: the file is missing or cannot be read"},
    };
    for (const auto& [startUp, message] : cases) {
        const auto [code, output] = ProgramCopy(startUp).Run();
        EXPECT_NE(code, 0);
        EXPECT_THAT(output, testing::HasSubstr(message));

        std::istringstream lines(output);
        int errors = 0;
        for (std::string line; std::getline(lines, line);)
            errors += line.find("[error]") != std::string::npos;
        EXPECT_EQ(errors, 1) << output;
    }
}

} // namespace
} // namespace Testing
