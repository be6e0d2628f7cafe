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
        const std::optional<std::string> text = engine::ReadWholeFile(path_);
        if (!text)
            return ProgressFileState::Missing;
        parse(nlohmann::json::parse(*text));
        return ProgressFileState::Usable;
    } catch (const std::exception& e) {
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
        if (!writer_.joinable())
            writer_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
}

void ProgressFile::Flush() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !pending_ && !writing_; });
}

void ProgressFile::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return pending_ || stopping_; });
        if (!pending_)
            return;  // stopping, and everything is written
        const std::string text = std::move(*pending_);
        pending_.reset();
        writing_ = true;
        lock.unlock();
        try {
            engine::WriteFileAtomically(path_, text);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("ProgressFile: ") + e.what());
        }
        lock.lock();
        writing_ = false;
        idle_.notify_all();
    }
}

}  // namespace game
