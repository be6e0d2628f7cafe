#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/tasks/TimeBase.h"

namespace engine {

class TaskScheduler;

// What a cancelled await throws. A task that ends with it was cancelled, which
// is not a failure.
class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException() : std::runtime_error("the operation was cancelled") {}
};

namespace detail {
struct CancellationState;
}

// Keeps a callback registered on a token; destroying it unregisters the callback.
class CancellationRegistration {
public:
    CancellationRegistration() = default;
    ~CancellationRegistration() { Reset(); }
    CancellationRegistration(CancellationRegistration&& other) noexcept
        : state_(std::move(other.state_)), id_(std::exchange(other.id_, 0)) {}
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept {
        if (this != &other) {
            Reset();
            state_ = std::move(other.state_);
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    CancellationRegistration(const CancellationRegistration&) = delete;
    CancellationRegistration& operator=(const CancellationRegistration&) = delete;

    void Reset();

private:
    friend class CancellationToken;
    CancellationRegistration(std::weak_ptr<detail::CancellationState> state, std::uint64_t id)
        : state_(std::move(state)), id_(id) {}

    std::weak_ptr<detail::CancellationState> state_;
    std::uint64_t id_ = 0;
};

namespace detail {

// Shared by a source and its tokens. The flag may be read from any thread;
// cancelling and callbacks belong to the main thread.
struct CancellationState {
    std::atomic<bool> cancelled{false};
    std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
    std::uint64_t nextCallbackId = 1;
    // Bumped by each CancelAfter, so only the latest timer fires.
    std::uint64_t timerGeneration = 0;
    // A linked source's callbacks on the tokens it follows.
    std::vector<CancellationRegistration> links;

    void Cancel();
};

}  // namespace detail

// Tells an operation that it should stop. A default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;

    bool IsCancellationRequested() const {
        return state_ != nullptr && state_->cancelled.load(std::memory_order_acquire);
    }
    // The callback runs once, when the token is cancelled; at once if it already
    // is. Keep the registration for as long as the callback may run.
    [[nodiscard]] CancellationRegistration Register(std::function<void()> callback) const;

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state)
        : state_(std::move(state)) {}

    std::shared_ptr<detail::CancellationState> state_;
};

// Issues tokens and cancels them. Assigning a new source over an old one leaves
// the old tokens as they were (a new search replaces the previous one's source
// after cancelling it).
class CancellationTokenSource {
public:
    CancellationTokenSource();
    CancellationTokenSource(CancellationTokenSource&&) noexcept = default;
    CancellationTokenSource& operator=(CancellationTokenSource&&) noexcept = default;
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;

    // A source that is also cancelled as soon as any of these tokens is.
    static CancellationTokenSource CreateLinked(std::initializer_list<CancellationToken> tokens);

    CancellationToken Token() const { return CancellationToken(state_); }
    bool IsCancellationRequested() const { return Token().IsCancellationRequested(); }
    void Cancel();
    // Cancels once this much scaled or real time has passed, checked at the
    // start of each Tasks phase. A later call replaces the earlier timer.
    void CancelAfter(TaskScheduler& scheduler, double seconds, TimeBase base = TimeBase::Scaled);

private:
    std::shared_ptr<detail::CancellationState> state_;
};

}  // namespace engine
