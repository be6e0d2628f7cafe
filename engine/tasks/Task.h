#pragma once

#include <cassert>
#include <coroutine>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/TaskPromise.h"

namespace engine {

template <class T>
class Task;

namespace detail {

template <class T>
class TaskPromise final : public TaskPromiseBase {
public:
    Task<T> get_return_object() noexcept;
    template <class U>
    requires std::is_convertible_v<U&&, T>
    void return_value(U&& value) { value_.emplace(std::forward<U>(value)); }
    T& Result() {
        RethrowIfFailed();
        return *value_;
    }

private:
    std::optional<T> value_;
};

template <>
class TaskPromise<void> final : public TaskPromiseBase {
public:
    Task<void> get_return_object() noexcept;
    void return_void() noexcept {}
    void Result() { RethrowIfFailed(); }
};

}  // namespace detail

// A coroutine that runs on the main thread. It starts at once and runs until
// its first suspension, like an async method; the scheduler resumes it.
//
// One owner: whoever holds the Task, until it is awaited (co_await std::move(t)
// or co_await Make()), which hands the frame to the awaiter, or forgotten, which
// hands it to itself. Destroying a Task that has not finished destroys its frame
// without resuming it, and the tasks it awaits with it. When it is destroyed from
// inside its own run (it, or a task it awaits, destroyed its owner), that run goes
// on to its next suspension or its end, and the frames go there instead; nothing
// after that point runs. Exceptions reach the awaiter; a forgotten task's are logged.
//
// Only Tasks and the scheduler's awaitables may suspend a Task; anything else
// that waits is built on them (WaitUntil), so teardown can find every frame.
//
// Two GCC 12 faults to write around:
//  - a temporary made by aggregate initialisation anywhere in a statement that
//    holds a co_await (its operand, an argument beside it) is destroyed twice:
//    a braced struct, and every lambda (one capturing anything with a destructor
//    frees it twice). Name lambdas and braced values before the statement:
//    auto ready = [ref] {...}; co_await s.WaitUntil(ready);
//    Temporaries made by a constructor (strings, shared pointers) are safe.
//  - with the vptr sanitizer, `member_ = co_await x;` checks `this` on resumption
//    before the await can throw for a destroyed object; await into a local first.
template <class T = void>
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    class Awaiter {
    public:
        explicit Awaiter(Handle child) : child_(child) {}
        Awaiter(Awaiter&& other) noexcept : child_(std::exchange(other.child_, {})) {}
        Awaiter(const Awaiter&) = delete;
        Awaiter& operator=(const Awaiter&) = delete;
        ~Awaiter() {
            if (child_)
                child_.promise().Release();
        }

        bool await_ready() const noexcept { return !child_ || child_.done(); }
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> awaiting) noexcept {
            detail::RequireTaskPromise<Promise>();
            awaiting_ = &awaiting.promise();
            child_.promise().SetAwaiter(awaiting, awaiting_);
            // May destroy this frame, and this awaiter in it: nothing after it.
            awaiting_->LeaveForGood();
        }
        T await_resume() {
            if (!child_)
                throw std::logic_error("awaited an empty Task");
            // Resumed after the object this chain is bound to went away.
            if (awaiting_ != nullptr && awaiting_->IsCancelledByOwner()) {
                throw OperationCanceledException();
            }
            if constexpr (std::is_void_v<T>) {
                child_.promise().Result();
            } else {
                return std::move(child_.promise().Result());
            }
        }

    private:
        Handle child_;
        detail::TaskPromiseBase* awaiting_ = nullptr;
    };

    Task() = default;
    explicit Task(Handle handle) : handle_(handle) {}
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    // Finished, with a value or a failure; also true for a Task that holds nothing.
    bool IsDone() const { return !handle_ || handle_.done(); }

    // The value of a finished task, or its exception rethrown. For tests and for
    // callers that checked IsDone; an unfinished task is a logic error.
    decltype(auto) Result() {
        if (!handle_ || !handle_.done())
            throw std::logic_error("Task::Result on an unfinished Task");
        return handle_.promise().Result();
    }

    // Treated as cancelled once the object is destroyed: the suspended chain
    // resumes with OperationCanceledException at the next scheduler phase, so its
    // locals unwind, and it never goes on into the object's code.
    Task& BindTo(const Ref<Object>& owner) & {
        if (handle_)
            handle_.promise().Bind(owner);
        return *this;
    }
    Task&& BindTo(const Ref<Object>& owner) && { return std::move(BindTo(owner)); }

    // Lets the task run on by itself; a failure nobody observes is logged.
    void Forget() {
        if (!handle_)
            return;
        const Handle handle = std::exchange(handle_, {});
        if (handle.done()) {
            handle.promise().ReportUnobserved();
            handle.destroy();
        } else {
            handle.promise().Detach();
        }
    }

    Awaiter operator co_await() && noexcept { return Awaiter(std::exchange(handle_, {})); }

    // For the library's own combinators.
    detail::TaskPromiseBase* Promise() const { return handle_ ? &handle_.promise() : nullptr; }

private:
    void Reset() {
        if (!handle_)
            return;
        if (handle_.done() && handle_.promise().HasUnobservedFailure()) {
            handle_.promise().ReportUnobserved();
        }
        std::exchange(handle_, {}).promise().Release();
    }

    Handle handle_;
};

template <class T>
Task<T> detail::TaskPromise<T>::get_return_object() noexcept {
    const auto handle = std::coroutine_handle<TaskPromise>::from_promise(*this);
    self_ = handle;
    return Task<T>(handle);
}

inline Task<void> detail::TaskPromise<void>::get_return_object() noexcept {
    const auto handle = std::coroutine_handle<TaskPromise>::from_promise(*this);
    self_ = handle;
    return Task<void>(handle);
}

}  // namespace engine
