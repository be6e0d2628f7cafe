#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/tasks/TaskScheduler.h"
#include "engine/tasks/WaitNode.h"

namespace engine {

template <class T>
class CompletionAwaitable;

// A result that arrives later, set once on the main thread (typically by a
// dispatcher action that carries a reply from another thread), and awaited by
// any number of tasks:
//
//   Completion<int> answer;
//   ... later: answer.SetValue(42);
//   int value = co_await answer.Wait(scheduler);
//
// Copies share one result. Waiters resume in the next Tasks phase, never inside
// SetValue, so whoever sets it is not re-entered. Each waiter gets a copy of the
// value; a failure is rethrown to each. Only the first Set counts.
template <class T = void>
class Completion {
public:
    Completion() : state_(std::make_shared<State>()) {}

    bool IsSet() const { return state_->value.has_value() || state_->error != nullptr; }

    template <class U = T>
    requires(!std::is_void_v<T>) void SetValue(U&& value) {
        if (!IsSet())
            state_->value.emplace(std::forward<U>(value));
    }
    void SetValue() requires std::is_void_v<T> {
        if (!IsSet())
            state_->value.emplace();
    }
    void SetException(std::exception_ptr error) {
        if (!IsSet())
            state_->error = std::move(error);
    }

    [[nodiscard]] CompletionAwaitable<T> Wait(TaskScheduler& scheduler,
                                              CancellationToken token = {}) const {
        return CompletionAwaitable<T>(scheduler, state_, std::move(token));
    }

private:
    friend class CompletionAwaitable<T>;
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    struct State {
        std::optional<Stored> value;
        std::exception_ptr error;
    };

    std::shared_ptr<State> state_;
};

template <class T>
class CompletionAwaitable final : public detail::WaitNode {
public:
    using State = typename Completion<T>::State;

    CompletionAwaitable(TaskScheduler& scheduler, std::shared_ptr<State> state,
                        CancellationToken token)
        : WaitNode(scheduler, std::move(token)), state_(std::move(state)) {}

    using WaitNode::await_ready;
    using WaitNode::await_suspend;
    T await_resume() {
        WaitNode::await_resume();
        if (state_->error)
            std::rethrow_exception(state_->error);
        if constexpr (!std::is_void_v<T>)
            return *state_->value;
    }

private:
    bool Begin(const FrameTime&) override { return IsSet(); }
    bool Ready(const FrameTime&) override { return IsSet(); }
    bool IsSet() const { return state_->value.has_value() || state_->error != nullptr; }

    std::shared_ptr<State> state_;
};

}  // namespace engine
