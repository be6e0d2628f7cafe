#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/tasks/Task.h"

namespace engine {
namespace detail {

// A void task's place in a when-all tuple.
template <class T>
using WhenAllValue = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

// Makes the when-all coroutine the parent of tasks it has not awaited yet, so
// a binding above it reaches them too. Does not suspend.
// A constructor, not an aggregate: GCC 12 destroys a brace-initialised
// aggregate awaited in place twice.
struct AdoptChildren {
    explicit AdoptChildren(std::vector<TaskPromiseBase*> children)
        : children(std::move(children)) {}

    std::vector<TaskPromiseBase*> children;

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> self) noexcept {
        RequireTaskPromise<Promise>();
        for (TaskPromiseBase* child : children) {
            if (child != nullptr)
                child->SetParent(&self.promise());
        }
        return false;
    }
    void await_resume() const noexcept {}
};

// Awaits one task and keeps its value or its failure instead of throwing, so
// a when-all waits for every task before it reports.
template <class T>
class Settle {
public:
    Settle(Task<T>&& task, std::optional<WhenAllValue<T>>& slot, std::exception_ptr& failure)
        : inner_(std::move(task).operator co_await()), slot_(slot), failure_(failure) {}

    bool await_ready() const noexcept { return inner_.await_ready(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiting) noexcept {
        inner_.await_suspend(awaiting);
    }
    void await_resume() {
        try {
            if constexpr (std::is_void_v<T>) {
                inner_.await_resume();
                slot_.emplace();
            } else {
                slot_.emplace(inner_.await_resume());
            }
        } catch (...) {
            if (!failure_)
                failure_ = std::current_exception();
        }
    }

private:
    typename Task<T>::Awaiter inner_;
    std::optional<WhenAllValue<T>>& slot_;
    std::exception_ptr& failure_;
};

template <class... T, std::size_t... I>
Task<std::tuple<WhenAllValue<T>...>> WhenAllTuple(std::index_sequence<I...>, Task<T>... tasks) {
    // Built apart from the await: GCC 12 cannot keep an initializer list across one.
    std::vector<TaskPromiseBase*> children{tasks.Promise()...};
    co_await AdoptChildren(std::move(children));
    std::tuple<std::optional<WhenAllValue<T>>...> slots;
    std::exception_ptr failure;
    (co_await Settle<T>(std::move(tasks), std::get<I>(slots), failure), ...);
    if (failure)
        std::rethrow_exception(failure);
    co_return std::tuple<WhenAllValue<T>...>(std::move(*std::get<I>(slots))...);
}

}  // namespace detail

// Finishes when every task has finished, with their values in order (a void
// task gives std::monostate). The tasks are already running; if any failed,
// the first failure in argument order is rethrown once all are done.
template <class... T>
Task<std::tuple<detail::WhenAllValue<T>...>> WhenAll(Task<T>... tasks) {
    return detail::WhenAllTuple(std::index_sequence_for<T...>{}, std::move(tasks)...);
}

namespace detail {

template <class T>
std::vector<TaskPromiseBase*> Promises(const std::vector<Task<T>>& tasks) {
    std::vector<TaskPromiseBase*> promises;
    promises.reserve(tasks.size());
    for (const auto& task : tasks)
        promises.push_back(task.Promise());
    return promises;
}

template <class T>
Task<std::vector<T>> WhenAllValues(std::vector<Task<T>> tasks) {
    co_await AdoptChildren(Promises(tasks));
    std::vector<std::optional<WhenAllValue<T>>> slots(tasks.size());
    std::exception_ptr failure;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        co_await Settle<T>(std::move(tasks[i]), slots[i], failure);
    }
    if (failure)
        std::rethrow_exception(failure);
    std::vector<T> values;
    values.reserve(slots.size());
    for (auto& slot : slots)
        values.push_back(std::move(*slot));
    co_return values;
}

inline Task<void> WhenAllVoid(std::vector<Task<void>> tasks) {
    co_await AdoptChildren(Promises(tasks));
    std::vector<std::optional<std::monostate>> slots(tasks.size());
    std::exception_ptr failure;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        co_await Settle<void>(std::move(tasks[i]), slots[i], failure);
    }
    if (failure)
        std::rethrow_exception(failure);
}

}  // namespace detail

// The same for a list of tasks of one type: their values in order.
template <class T>
requires(!std::is_void_v<T>) Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    return detail::WhenAllValues(std::move(tasks));
}
inline Task<void> WhenAll(std::vector<Task<void>> tasks) {
    return detail::WhenAllVoid(std::move(tasks));
}

}  // namespace engine
