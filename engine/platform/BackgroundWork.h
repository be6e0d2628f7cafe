#pragma once

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <utility>

namespace engine {

// Runs a job on another thread. A job may be dropped unrun, as by workers
// that stop first.
using BackgroundWork = std::function<void(std::function<void()> job)>;

// Hands the work to `run`; its result comes through the future.
template <class T>
std::future<T> RunElsewhere(const BackgroundWork& run, std::function<T()> work) {
    auto job = std::make_shared<std::packaged_task<T()>>(std::move(work));
    std::future<T> result = job->get_future();
    run([job] { (*job)(); });
    return result;
}

// What the work made; nothing when it never ran or failed to, and the caller
// does it itself.
template <class T>
std::optional<T> TakeResult(std::future<T>& result) {
    try {
        return result.get();
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace engine
