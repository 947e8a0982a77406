/*
 * Reads, writes and deletes whole files through POSIX calls, turning failures into a `FileError`
 * that carries the error code. `WriteAtomically` syncs a temporary file and renames it over the
 * target, so a reader finds either the old content or the new. `ReadPlayerFile` hands a file's
 * text to the caller's `take` and, if that throws, has `MoveAside` rename the file, so its content
 * is kept. Several helpers report their reason through `errno`, so it must be read before another
 * call can change it.
 */
#include "platform/core/files.h"

#include "platform/core/clock.h"
#include "platform/core/launch.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace Platform::Files {
namespace {

// The default argument is evaluated at the call, so `errno` is taken before the formatting here
// can change it.
[[noreturn]] void Fail(std::string_view action, const std::string& path, int code = errno) {
    throw FileError(fmt::format("Cannot {} \"{}\": {}", action, path, std::generic_category().message(code)),
                    code);
}

/// An open file descriptor, negative when opening failed.
struct OpenFile {
    static constexpr mode_t PERMISSIONS = 0644;

    const int descriptor;

    OpenFile(const std::string& path, int flags)
        : descriptor(open(path.c_str(), flags | O_CLOEXEC, PERMISSIONS)) {}
    // A copy would close the same descriptor a second time.
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor >= 0) close(descriptor);
    }
};

void WriteAndSync(const std::string& path, std::string_view content) {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (file.descriptor < 0) Fail("create", path);
    while (!content.empty()) {
        // A write may take only part of the content, so the loop goes on with the rest; one
        // interrupted by a signal is repeated.
        const ssize_t written = write(file.descriptor, content.data(), content.size());
        if (written >= 0)
            content.remove_prefix(size_t(written));
        else if (errno != EINTR)
            Fail("write", path);
    }
    // Must come before the caller's rename, or a power cut could leave the final name on
    // incomplete content.
    if (fsync(file.descriptor) != 0) Fail("sync", path);
}

/// Makes a rename last. Not every file system can, and the file is whole either way.
void SyncFolderOf(const std::string& path) {
    const OpenFile folder(std::filesystem::path(path).parent_path(), O_RDONLY | O_DIRECTORY);
    if (folder.descriptor >= 0) fsync(folder.descriptor);
}

/// Past this many copies of one file, the last is replaced.
constexpr int MAX_KEPT_COPIES = 100;

std::string CopyName(const std::string& path, int number) {
    return number == 1 ? path + ".damaged" : fmt::format("{}.damaged.{}", path, number);
}

/// Renames unless `to` exists, where the file system can tell; otherwise it asks first.
bool RenameIfFree(const std::string& from, const std::string& to, bool replace) {
    if (replace) return rename(from.c_str(), to.c_str()) == 0;
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // These two codes mean that the file system or the kernel lacks a rename that refuses to
    // replace; other failures are final.
    if (errno != EINVAL && errno != ENOSYS) return false;
    if (Exists(to)) {
        // The code `renameat2` gives for a taken name, which tells `MoveAside` to try the next
        // one.
        errno = EEXIST;
        return false;
    }
    return rename(from.c_str(), to.c_str()) == 0;
}

/// Moves a damaged file to its first free copy name, as `Found::KeptAside` describes. Returns where it went,
/// or nothing, with errno telling why, when it cannot be moved.
std::optional<std::string> MoveAside(const std::string& path) {
    for (int number = 1; number <= MAX_KEPT_COPIES; ++number) {
        const std::string copy = CopyName(path, number);
        if (RenameIfFree(path, copy, number == MAX_KEPT_COPIES)) {
            SyncFolderOf(path);
            return copy;
        }
        // A folder of that name, full or not, is a copy too.
        if (errno != EEXIST && errno != ENOTEMPTY && errno != EISDIR && errno != ENOTDIR) break;
    }
    return std::nullopt;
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
    // A count of 0 is the end of the file. A folder opens without an error but fails here with
    // EISDIR, which `ReadPlayerFile` looks for.
    while (const ssize_t count = read(file.descriptor, chunk, sizeof chunk)) {
        if (count > 0)
            content.append(chunk, size_t(count));
        else if (errno != EINTR)
            Fail("read", path);
    }
    return content;
}

void WriteAtomically(const std::string& path, std::string_view content) {
    // Lies in the target's own folder, so that the rename stays within one file system. Writes of
    // one path must not overlap, since they share this name.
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
    // A file that is already gone counts as deleted.
    if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail("delete", path);
}

void CreateFolder(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) Fail("create", path, error.value());
}

Found ReadPlayerFile(const std::string& path, const std::function<void(const std::string&)>& take,
                     const PlayerFileRules& rules) {
    std::string text;
    std::string reason;
    bool isFolder = false;
    // Asked before reading, so that a file which was there but then fails with ENOENT is not
    // reported as `Nothing`.
    const bool existed = Exists(path);
    try {
        text = Read(path);
    } catch (const FileError& error) {
        if (!existed && error.code == ENOENT) return Found::Nothing;
        isFolder = error.code == EISDIR;
        reason = std::generic_category().message(error.code);
    }
    if (reason.empty()) {
        try {
            // Whatever `take` changed before it threw stays changed.
            take(text);
            return Found::Taken;
        } catch (const std::bad_alloc&) {
            // A lack of memory says nothing about the file, so it is not treated as damage.
            throw;
        } catch (const std::exception& error) {
            reason = error.what();
        }
    } else if (!isFolder || !rules.folderIsDamage) {
        Log::Write(rules.level, fmt::format("{} \"{}\" cannot be read, and is left as it is and not written "
                                            "over until the next launch: {}",
                                            rules.what, path, reason));
        return Found::LeftAlone;
    }
    // Reached with a text that `take` refused, or with a folder where the rules count that as
    // damage.
    const std::optional<std::string> copy = MoveAside(path);
    if (!copy) {
        Log::Write(rules.level,
                   fmt::format("{} \"{}\" is damaged and cannot be moved aside ({}), so it is left "
                               "as it is and not written over until the next launch: {}",
                               rules.what, path, std::generic_category().message(errno), reason));
        return Found::LeftAlone;
    }
    Log::Write(rules.level, fmt::format("{} \"{}\" is damaged and starts afresh, kept as \"{}\": {}",
                                        rules.what, path, *copy, reason));
    return Found::KeptAside;
}

std::optional<int64_t> LastWriteUnixTicks(const std::string& path) {
    constexpr int NANOSECONDS_PER_TICK = 100;
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    // 5 s and 250 ns give 50,000,000 + 2 ticks; the odd 50 ns are dropped.
    return status.st_mtim.tv_sec * Clock::TICKS_PER_SECOND + status.st_mtim.tv_nsec / NANOSECONDS_PER_TICK;
}

} // namespace Platform::Files
