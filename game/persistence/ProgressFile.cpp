/*
 * Passes the newest text from Save to a writer thread through pending_, and lets a caller write
 * directly when it needs the result. The mutex guards pending_, unwritten_ and the two flags, but
 * it is released during the disk work. wake_ tells the thread that there is a text or a stop, and
 * idle_ tells waiting callers that a write has ended. Load runs on the caller's thread and takes
 * no lock.
 */
#include "game/persistence/ProgressFile.h"

#include <exception>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"

namespace game {

ProgressFile::ProgressFile(std::filesystem::path path) : path_(std::move(path)) {}

ProgressFile::~ProgressFile() {
    {
        // Changed under the mutex so that the thread cannot miss it between testing its condition
        // and going to sleep.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (writer_.joinable())
        writer_.join();
}

ProgressFileState ProgressFile::Load(const std::function<void(const nlohmann::json&)>& parse) {
    std::string problem;
    try {
        // What writes of a killed run left behind; the file itself is whole.
        engine::RemoveStaleTemporaries(path_);
        const std::optional<std::string> text = engine::ReadWholeFile(path_);
        if (!text)
            return ProgressFileState::Missing;
        parse(nlohmann::json::parse(*text));
        return ProgressFileState::Usable;
    } catch (const std::exception& e) {
        // Kept beyond the handler because setting the file aside can throw as well, and both
        // messages then go into one error line.
        problem = e.what();
    }
    try {
        const std::filesystem::path aside = engine::SetFileAside(path_, "corrupt");
        engine::Log::Error("ProgressFile: '" + path_.string() + "' cannot be used (" + problem +
                           "); kept as '" + aside.string() + "', starting from the defaults");
    } catch (const std::exception& e) {
        engine::Log::Error("ProgressFile: '" + path_.string() + "' cannot be used (" + problem +
                           ") and " + e.what());
    }
    return ProgressFileState::SetAside;
}

void ProgressFile::Save(std::string text) {
    {
        std::lock_guard lock(mutex_);
        pending_ = std::move(text);
        // A newer text replaces one whose write failed, so the old one must not be written again.
        unwritten_.reset();
        if (!writer_.joinable())
            writer_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
}

void ProgressFile::Flush() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !pending_ && !writing_; });
}

bool ProgressFile::WriteNow(std::string text) {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !writing_; });
    // Dropped so that the writer thread cannot put an older state over this text afterwards.
    pending_.reset();
    unwritten_.reset();
    return WriteLocked(lock, std::move(text));
}

bool ProgressFile::WriteUnwrittenNow() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !writing_; });
    // At most one of the two holds a text. Moving from an optional leaves it engaged, hence the
    // resets below; without them the thread would still see a pending text whose content is gone.
    std::optional<std::string> text = pending_ ? std::move(pending_) : std::move(unwritten_);
    pending_.reset();
    unwritten_.reset();
    return !text || WriteLocked(lock, std::move(*text));
}

bool ProgressFile::WriteLocked(std::unique_lock<std::mutex>& lock, std::string text) {
    writing_ = true;
    // Released for the slow disk work, so that Save can leave a newer text meanwhile without
    // blocking.
    lock.unlock();
    bool written = true;
    try {
        engine::WriteFileAtomically(path_, text);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("ProgressFile: ") + e.what());
        written = false;
    }
    lock.lock();
    writing_ = false;
    // If a newer text arrived during the failed write, this one is out of date and is let go.
    if (!written && !pending_)
        unwritten_ = std::move(text);
    idle_.notify_all();
    return written;
}

void ProgressFile::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // The condition is tested before sleeping, so a text saved during the last write is picked
        // up at once. A stop with a text still pending writes it first and returns on the next
        // pass.
        wake_.wait(lock, [this] { return pending_ || stopping_; });
        if (!pending_)
            return;  // stopping, and everything is written
        std::string text = std::move(*pending_);
        pending_.reset();
        WriteLocked(lock, std::move(text));
    }
}

}  // namespace game
