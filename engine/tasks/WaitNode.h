#pragma once

#include <coroutine>
#include <exception>

#include "engine/runtime/FrameTime.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/TaskPromise.h"

namespace engine {

class TaskScheduler;

namespace detail {

// Links of an intrusive, circular list. A suspended awaiter lives in its
// coroutine frame, so it can unlink itself in O(1) when that frame is destroyed,
// whichever list holds it at that moment.
struct WaitLink {
    WaitLink* prev = nullptr;
    WaitLink* next = nullptr;

    bool IsLinked() const { return next != nullptr; }
    void Unlink() {
        if (next == nullptr)
            return;
        prev->next = next;
        next->prev = prev;
        prev = next = nullptr;
    }
};

// One suspended await, as the scheduler sees it.
class WaitNode : public WaitLink {
public:
    WaitNode(const WaitNode&) = delete;
    WaitNode& operator=(const WaitNode&) = delete;

protected:
    WaitNode(TaskScheduler& scheduler, CancellationToken token)
        : scheduler_(&scheduler), token_(std::move(token)) {}
    virtual ~WaitNode() { Unlink(); }

    // Called when the await suspends; true when there is nothing to wait for.
    virtual bool Begin(const FrameTime& time) = 0;
    // Polled once per Tasks phase; may throw, which ends the await with that exception.
    virtual bool Ready(const FrameTime& time) = 0;
    // Real seconds until Ready may turn true by itself: 0 for what must be
    // polled every frame, infinity for what only another thread completes.
    virtual double SecondsLeft() const { return 0; }

    // Shared by every scheduler awaitable.
    bool await_ready() const noexcept { return false; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> handle) {
        RequireTaskPromise<Promise>();
        return Suspend(handle, handle.promise());
    }
    void await_resume() const {
        if (cancelled_)
            throw OperationCanceledException();
        if (failure_)
            std::rethrow_exception(failure_);
    }

    bool ShouldCancel() const {
        return token_.IsCancellationRequested() || promise_->IsCancelledByOwner();
    }
    // For awaits completed from outside the Tasks phase (by a dispatcher action).
    void ResumeNow();

    TaskScheduler* scheduler_;

private:
    friend class engine::TaskScheduler;
    friend class WaitList;

    bool Suspend(std::coroutine_handle<> handle, TaskPromiseBase& promise);

    CancellationToken token_;
    std::coroutine_handle<> handle_;
    TaskPromiseBase* promise_ = nullptr;
    bool cancelled_ = false;
    std::exception_ptr failure_;
};

// A list of nodes around a sentinel. Nodes still in it when it goes are unlinked.
class WaitList {
public:
    WaitList() { head_.prev = head_.next = &head_; }
    ~WaitList() {
        while (!Empty())
            head_.next->Unlink();
    }
    WaitList(const WaitList&) = delete;
    WaitList& operator=(const WaitList&) = delete;

    bool Empty() const { return head_.next == &head_; }
    void PushBack(WaitLink& link) {
        link.prev = head_.prev;
        link.next = &head_;
        head_.prev->next = &link;
        head_.prev = &link;
    }
    // Unlinked, or null when empty.
    WaitNode* PopFront() {
        if (Empty())
            return nullptr;
        WaitLink* first = head_.next;
        first->Unlink();
        return static_cast<WaitNode*>(first);
    }
    template <class F>
    void ForEach(F&& visit) const {
        for (const WaitLink* link = head_.next; link != &head_; link = link->next)
            visit(*static_cast<const WaitNode*>(link));
    }
    // Moves every node of other to the back of this list.
    void Append(WaitList& other) {
        if (other.Empty())
            return;
        WaitLink* first = other.head_.next;
        WaitLink* last = other.head_.prev;
        other.head_.prev = other.head_.next = &other.head_;
        first->prev = head_.prev;
        last->next = &head_;
        head_.prev->next = first;
        head_.prev = last;
    }

private:
    WaitLink head_;
};

}  // namespace detail
}  // namespace engine
