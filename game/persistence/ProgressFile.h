#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include <nlohmann/json_fwd.hpp>

namespace game {

// What a repository found when it loaded its progress file.
enum class ProgressFileState {
    Missing,   // no file yet: first start, the legacy copy comes next
    Usable,    // read and parsed
    SetAside,  // could not be read or parsed; renamed "<name>.corrupt-<n>"
};

// One progress file of the private data folder and its only writer. Save hands the
// whole new text to a writer thread and returns; the thread replaces the file
// atomically (temporary file, rename). Texts saved while a write runs are
// coalesced and only the newest is written next, so the file always ends up with the
// last state saved. The destructor waits until that state is written.
class ProgressFile {
public:
    explicit ProgressFile(std::filesystem::path path);
    ~ProgressFile();
    ProgressFile(const ProgressFile&) = delete;
    ProgressFile& operator=(const ProgressFile&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    // Reads the file and gives its JSON to parse, which throws when the content does not
    // have the expected shape. A file that cannot be read or parsed is set aside with an
    // error line, so that no later save overwrites what the player had.
    ProgressFileState Load(const std::function<void(const nlohmann::json&)>& parse);

    // Returns at once; a failed write is logged and the next save tries again.
    void Save(std::string text);
    // Blocks until every text saved so far is on the disk (or its write failed).
    void Flush();

    // Writes the text now on the calling thread, after a write already under way; an
    // older text not yet written is dropped. False (logged) when it failed: the file
    // keeps what it held and the text stays the one to write.
    bool WriteNow(std::string text);
    // Writes now the newest text whose write has not happened or failed; true when
    // the file holds the newest text saved.
    bool WriteUnwrittenNow();

private:
    void Run();
    // Called with the lock held and no write under way; writes with the lock released.
    bool WriteLocked(std::unique_lock<std::mutex>& lock, std::string text);

    std::filesystem::path path_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<std::string> pending_;  // the newest text not yet handed to a write
    // The newest text whose write failed, while no newer one was saved; written by the
    // next WriteUnwrittenNow (a failing disk is not retried in a loop).
    std::optional<std::string> unwritten_;
    bool writing_ = false;
    bool stopping_ = false;
    std::thread writer_;  // started by the first save
};

}  // namespace game
