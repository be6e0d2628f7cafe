#include "engine/platform/DiskFlush.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/platform/AtomicFile.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {
using engine::testing::TempFolder;

// The child's exit status, or nothing when it did not end within the time.
std::optional<int> WaitForChild(pid_t child, std::chrono::seconds within) {
    const auto deadline = std::chrono::steady_clock::now() + within;
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        if (::waitpid(child, &status, WNOHANG) == child)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    return std::nullopt;
}

// The crash tests fork players while the parent's flushes may be under way: the
// child must not wait for the parent's held lock or for its thread, which the
// child does not have.
TEST(DiskFlushTest, AForkedChildWritesAndFlushesWhileTheParentFlushes) {
    const TempFolder folder;
    WriteFileAtomically(folder.path() / "parent.json", "first");
    WaitForDiskFlushes();  // the flushing thread runs
    for (int round = 0; round < 20; ++round) {
        WriteFileAtomically(folder.path() / "parent.json", "parent " + std::to_string(round));
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const auto file = folder.path() / "child.json";
            WriteFileAtomically(file, "child");
            WaitForDiskFlushes();
            ::_exit(ReadWholeFile(file) == "child" ? 0 : 1);
        }
        EXPECT_EQ(WaitForChild(child, std::chrono::seconds(20)), 0) << "round " << round;
    }
    WaitForDiskFlushes();
    EXPECT_EQ(ReadWholeFile(folder.path() / "parent.json"), "parent 19");
}

}  // namespace
}  // namespace engine
