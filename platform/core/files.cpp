#include "platform/core/files.h"

#include "platform/core/clock.h"
#include "platform/core/launch.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace Platform::Files {
namespace {

[[noreturn]] void Fail(std::string_view action, const std::string& path, int code = errno) {
    throw FileError(fmt::format("Cannot {} \"{}\": {}", action, path, std::generic_category().message(code)));
}

/// An open file descriptor, negative when opening failed.
struct OpenFile {
    static constexpr mode_t PERMISSIONS = 0644;

    const int descriptor;

    OpenFile(const std::string& path, int flags)
        : descriptor(open(path.c_str(), flags | O_CLOEXEC, PERMISSIONS)) {}
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor >= 0) close(descriptor);
    }
};

void WriteAndSync(const std::string& path, std::string_view content) {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (file.descriptor < 0) Fail("create", path);
    while (!content.empty()) {
        const ssize_t written = write(file.descriptor, content.data(), content.size());
        if (written >= 0)
            content.remove_prefix(size_t(written));
        else if (errno != EINTR)
            Fail("write", path);
    }
    if (fsync(file.descriptor) != 0) Fail("sync", path);
}

/// Makes a rename last. Not every file system can, and the file is whole either way.
void SyncFolderOf(const std::string& path) {
    const OpenFile folder(std::filesystem::path(path).parent_path(), O_RDONLY | O_DIRECTORY);
    if (folder.descriptor >= 0) fsync(folder.descriptor);
}

} // namespace

std::string PersistentPath(std::string_view name) {
    return std::filesystem::path(Services::Get<Folders>().persistent) / name;
}

bool Exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

std::string Read(const std::string& path) {
    const OpenFile file(path, O_RDONLY);
    if (file.descriptor < 0) Fail("open", path);
    std::string content;
    char chunk[16 * 1024];
    while (const ssize_t count = read(file.descriptor, chunk, sizeof chunk)) {
        if (count > 0)
            content.append(chunk, size_t(count));
        else if (errno != EINTR)
            Fail("read", path);
    }
    return content;
}

void WriteAtomically(const std::string& path, std::string_view content) {
    const std::string temporary = path + ".tmp";
    try {
        WriteAndSync(temporary, content);
        if (rename(temporary.c_str(), path.c_str()) != 0) Fail("replace", path);
    } catch (const FileError&) {
        unlink(temporary.c_str());
        throw;
    }
    SyncFolderOf(path);
}

void Delete(const std::string& path) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail("delete", path);
}

void CreateFolder(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) Fail("create", path, error.value());
}

void KeepAside(const std::string& path) {
    std::error_code error;
    std::filesystem::rename(path, path + ".damaged", error);
    if (error) Log::Error("Cannot keep the damaged \"{}\" aside: {}", path, error.message());
}

std::optional<int64_t> LastWriteUnixTicks(const std::string& path) {
    constexpr int NANOSECONDS_PER_TICK = 100;
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    return status.st_mtim.tv_sec * Clock::TICKS_PER_SECOND + status.st_mtim.tv_nsec / NANOSECONDS_PER_TICK;
}

} // namespace Platform::Files
