/*
 * Replaces, removes, reads and sets aside whole files through POSIX calls. A write goes to a
 * uniquely named temporary file, is closed, then renamed over the target, and only after that are
 * file and folder handed to the disk flusher. The writer's process id in the temporary name is
 * what later lets RemoveStaleTemporaries tell abandoned files from those still being written.
 * Failures are thrown as exceptions, while a file that does not exist is an ordinary result when
 * reading or removing.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/platform/DiskFlush.h"

namespace engine {
namespace {

// The error code is taken by value, so building the message cannot change the code that is
// reported.
[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& file, int error) {
    throw std::runtime_error(what + " '" + file.string() + "': " + std::strerror(error));
}

// A descriptor that closes itself; the caller closes explicitly to see errors.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd_; }
    // Gives up ownership: the destructor then sees -1 and does not close the same number twice,
    // when it might already belong to another file.
    int Release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// write may take fewer bytes than it is offered, so the view shrinks by what was taken. If 4096 of
// 10000 bytes go out, the next round offers the remaining 5904.
void WriteAll(int fd, std::string_view bytes, const std::filesystem::path& file) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            // A signal arrived before anything was written, so the same bytes are offered again.
            if (errno == EINTR)
                continue;
            Fail("cannot write", file, errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

constexpr std::string_view kTemporaryTag = ".tmp-";

// A bare name such as "save.dat" has an empty parent path, which cannot be opened; "." stands for
// the current folder.
std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : ".";
}

// The writer's process id of "<name>.tmp-<pid>-<n>", or nothing when the name is
// not one of this target's temporary files.
std::optional<pid_t> TemporaryWriter(std::string_view name, std::string_view target) {
    if (!name.starts_with(target) || !name.substr(target.size()).starts_with(kTemporaryTag))
        return std::nullopt;
    // For the target "device-id", the name "device-id.tmp-412-3" leaves "412-3" here and yields
    // 412. "device-id.tmp-412" is refused, as no '-' follows the number; the test for the end must
    // come before end is dereferenced.
    const std::string_view rest = name.substr(target.size() + kTemporaryTag.size());
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
    if (error != std::errc() || end == rest.data() + rest.size() || *end != '-' || pid <= 0)
        return std::nullopt;
    return pid;
}

// Signal 0 delivers nothing and only tests whether the process exists. EPERM means that it exists
// but belongs to someone else, so its files must stay.
bool IsRunning(pid_t pid) {
    return pid == ::getpid() || ::kill(pid, 0) == 0 || errno == EPERM;
}

}  // namespace

void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    static std::atomic<unsigned> counter{0};
    const std::filesystem::path folder = FolderOf(file);
    // Unique per process and call, so two writers never share a temporary file.
    std::filesystem::path temporary = file;
    temporary +=
        std::string(kTemporaryTag) + std::to_string(::getpid()) + "-" + std::to_string(counter++);

    // O_TRUNC matters when an earlier process with the same id left a file of this name: its old
    // bytes must not remain behind shorter new ones.
    FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.Get() < 0)
        Fail("cannot create", temporary, errno);
    try {
        WriteAll(fd.Get(), bytes, temporary);
        // Closed by hand before the rename, because some write errors show up only at close and
        // must stop the replacement. Release comes first, so the descriptor is not closed again on
        // the way out.
        if (::close(fd.Release()) != 0)
            Fail("cannot close", temporary, errno);
        if (::rename(temporary.c_str(), file.c_str()) != 0)
            Fail("cannot replace", file, errno);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    // The rename is on the disk only once the folder's entry is too.
    FlushToDiskSoon(file);
    FlushToDiskSoon(folder);
}

bool RemoveFileDurably(const std::filesystem::path& file) {
    // The result of unlink itself decides, with no separate existence check before it that could
    // be outdated by the time of the removal.
    if (::unlink(file.c_str()) != 0) {
        if (errno == ENOENT)
            return false;
        Fail("cannot remove", file, errno);
    }
    FlushToDiskSoon(FolderOf(file));
    return true;
}

int RemoveStaleTemporaries(const std::filesystem::path& file) {
    const std::string target = file.filename().string();
    int removed = 0;
    std::error_code error;
    // With the error code passed in, a folder that cannot be opened gives an empty range, and the
    // result is 0 instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(FolderOf(file), error)) {
        const std::optional<pid_t> writer =
            TemporaryWriter(entry.path().filename().string(), target);
        if (writer && !IsRunning(*writer) && std::filesystem::remove(entry.path(), error))
            ++removed;
    }
    return removed;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file,
                                         std::uintmax_t maxBytes) {
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) {
        if (errno == ENOENT)
            return std::nullopt;
        Fail("cannot open", file, errno);
    }
    const auto tooLarge = [&file, maxBytes] {
        throw std::runtime_error("'" + file.string() + "' is larger than " +
                                 std::to_string(maxBytes) + " bytes; it is not read");
    };
    struct stat status {};
    // Refuses a large file before reading any of it. A file of exactly maxBytes is accepted. If
    // fstat fails, the check inside the loop still enforces the limit.
    if (::fstat(fd.Get(), &status) == 0 && static_cast<std::uintmax_t>(status.st_size) > maxBytes)
        tooLarge();
    std::string content;
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            Fail("cannot read", file, errno);
        }
        if (got == 0)
            break;
        content.append(buffer, static_cast<std::size_t>(got));
        if (content.size() > maxBytes)  // it grew while being read
            tooLarge();
    }
    return content;
}

// With the tag "corrupt", "device-id" becomes "device-id.corrupt-1", or "device-id.corrupt-2" when
// the first name is taken. Since n only grows, earlier copies are kept.
std::filesystem::path SetFileAside(const std::filesystem::path& file, std::string_view tag) {
    for (int n = 1;; ++n) {
        std::string suffix = ".";
        suffix.append(tag).append("-").append(std::to_string(n));
        std::filesystem::path aside = file;
        aside += suffix;
        std::error_code error;
        if (std::filesystem::exists(aside, error))
            continue;
        std::filesystem::rename(file, aside, error);
        if (error) {
            throw std::runtime_error("cannot set '" + file.string() +
                                     "' aside: " + error.message());
        }
        return aside;
    }
}

}  // namespace engine
