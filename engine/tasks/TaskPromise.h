#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/runtime/Object.h"
#include "engine/runtime/Ref.h"

namespace engine::detail {

// What every Task's promise shares, whatever its result type. The scheduler
// works with it to walk from a suspended leaf up to the task that owns the
// chain: for lifetime binding (any bound ancestor whose object is gone cancels
// the leaf) and for teardown (forgotten roots are destroyed).
class TaskPromiseBase {
public:
    // Eager: the body runs up to its first suspension before the caller gets the Task.
    class InitialAwaiter {
    public:
        explicit InitialAwaiter(TaskPromiseBase& promise) : promise_(&promise) {}
        bool await_ready() const noexcept { return true; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept { promise_->Enter(); }

    private:
        TaskPromiseBase* promise_;
    };

    // At the end, control passes to the awaiter; a forgotten frame frees itself.
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) noexcept {
            TaskPromiseBase& promise = self.promise();
            if (promise.LeaveForGood())
                return std::noop_coroutine();
            if (promise.continuation_) {
                promise.parent_->Enter();
                return promise.continuation_;
            }
            if (promise.detached_) {
                promise.ReportUnobserved();
                self.destroy();
            }
            return std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };

    InitialAwaiter initial_suspend() noexcept { return InitialAwaiter(*this); }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { exception_ = std::current_exception(); }

    // True when this task or one it is awaited by is bound to a destroyed object.
    bool IsCancelledByOwner() const;
    // The outermost task of the chain this one belongs to.
    TaskPromiseBase& Root();
    bool IsDetached() const { return detached_; }

    // The owner lets go of the frame. It is destroyed now, unless it or a task
    // it awaits is running (it destroyed its own owner): then it is cut off from
    // its awaiter and goes when that run next suspends or ends.
    void Release();

    // Every resumption of the frame, so Release knows what runs.
    void Enter();
    // For every suspension of the frame: true when the frame's chain was let go of while
    // it ran, so it must not wait or go on; it is destroyed now, this frame with it.
    bool LeaveForGood();

    void Bind(const Ref<Object>& owner);
    void Detach() { detached_ = true; }
    void SetAwaiter(std::coroutine_handle<> continuation, TaskPromiseBase* parent) {
        continuation_ = continuation;
        parent_ = parent;
    }
    void SetParent(TaskPromiseBase* parent) { parent_ = parent; }
    // Logs a failure nobody will see: an error, or an info line for a cancellation.
    void ReportUnobserved() noexcept;
    bool HasUnobservedFailure() const { return exception_ != nullptr && !observed_; }

protected:
    void RethrowIfFailed() {
        observed_ = true;
        if (exception_)
            std::rethrow_exception(exception_);
    }

    std::coroutine_handle<> self_;

private:
    void Leave();
    bool RunsNow() const;

    std::coroutine_handle<> continuation_;
    // The task awaiting this one (or the when-all that holds it); it owns this frame.
    TaskPromiseBase* parent_ = nullptr;
    std::exception_ptr exception_;
    bool observed_ = false;
    bool detached_ = false;
    bool bound_ = false;
    bool letGo_ = false;  // released while running; destroyed at its chain's next suspension
    bool running_ = false;
    TaskPromiseBase* runningBelow_ = nullptr;  // the frame running under this one on the stack
    static thread_local TaskPromiseBase* innermostRunning_;
    std::weak_ptr<const void> owner_;
    std::string ownerName_;  // for log lines, taken while the owner was alive
};

template <class Promise>
constexpr void RequireTaskPromise() {
    static_assert(std::is_base_of_v<TaskPromiseBase, Promise>,
                  "engine awaitables can only be awaited inside a Task coroutine");
}

}  // namespace engine::detail
