/*
 * Decides when a coroutine frame may be destroyed, given that its own code may be what lets go of
 * it. Enter and Leave keep a per-thread list of running frames, and parent_ links lead from an
 * awaited task up to its root. Release destroys an idle frame at once but only marks a running
 * one, which LeaveForGood destroys when the run suspends or ends. Cancellation by a bound owner
 * follows the same parent links.
 */
#include "engine/tasks/TaskPromise.h"

#include "engine/platform/Log.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/tasks/CancellationToken.h"

namespace engine::detail {

thread_local TaskPromiseBase* TaskPromiseBase::innermostRunning_ = nullptr;

void TaskPromiseBase::Enter() {
    if (running_)
        return;
    running_ = true;
    runningBelow_ = innermostRunning_;
    innermostRunning_ = this;
}

void TaskPromiseBase::Leave() {
    if (!running_)
        return;
    // Holding the address of the link lets one assignment unlink the head or a frame in the
    // middle.
    TaskPromiseBase** link = &innermostRunning_;
    while (*link != nullptr && *link != this)
        link = &(*link)->runningBelow_;
    if (*link == this)
        *link = runningBelow_;
    running_ = false;
    runningBelow_ = nullptr;
}

bool TaskPromiseBase::RunsNow() const {
    for (const TaskPromiseBase* running = innermostRunning_; running != nullptr;
         running = running->runningBelow_) {
        // Awaiting tasks count as running too: if A awaits B and B is resumed, only B is listed,
        // and its parent_ leads to A.
        for (const TaskPromiseBase* p = running; p != nullptr; p = p->parent_) {
            if (p == this)
                return true;
        }
    }
    return false;
}

void TaskPromiseBase::Release() {
    if (!RunsNow()) {
        self_.destroy();
        return;
    }
    letGo_ = true;
    // The awaiter may be gone before this run ends, so neither control nor a parent walk may reach
    // it again.
    continuation_ = {};
    parent_ = nullptr;
}

bool TaskPromiseBase::LeaveForGood() {
    // Must come first, or this frame would itself make RunsNow true below and the chain would not
    // be destroyed.
    Leave();
    TaskPromiseBase* letGo = nullptr;
    for (TaskPromiseBase* p = this; p != nullptr; p = p->parent_) {
        if (p->letGo_)
            letGo = p;
    }
    if (letGo == nullptr)
        return false;
    // Still running further down the stack: that run's own suspension ends it.
    if (letGo->RunsNow())
        return true;
    if (letGo->self_.done())
        letGo->ReportUnobserved();
    // This frame may be destroyed along with letGo, so no member is touched afterwards.
    letGo->self_.destroy();
    return true;
}

bool TaskPromiseBase::IsCancelledByOwner() const {
    for (const TaskPromiseBase* p = this; p != nullptr; p = p->parent_) {
        // A weak_ptr that was never set also reports expired, hence the separate bound_ flag.
        if (p->bound_ && p->owner_.expired())
            return true;
    }
    return false;
}

TaskPromiseBase& TaskPromiseBase::Root() {
    TaskPromiseBase* p = this;
    while (p->parent_ != nullptr)
        p = p->parent_;
    return *p;
}

void TaskPromiseBase::Bind(const Ref<Object>& owner) {
    bound_ = true;
    owner_ = owner.Token();
    if (const Object* target = owner.Get()) {
        if (const auto* component = dynamic_cast<const Component*>(target)) {
            ownerName_ = component->Describe();
        } else if (const auto* object = dynamic_cast<const GameObject*>(target)) {
            ownerName_ = object->Name();
        }
    }
}

void TaskPromiseBase::ReportUnobserved() noexcept {
    if (exception_ == nullptr || observed_)
        return;
    observed_ = true;
    const std::string what = ownerName_.empty() ? "A forgotten task" : "A task of " + ownerName_;
    try {
        std::rethrow_exception(exception_);
    } catch (const OperationCanceledException&) {
        Log::Info(what + " was cancelled");
    } catch (const std::exception& e) {
        Log::Error(what + " failed: " + e.what());
    } catch (...) {
        Log::Error(what + " failed with an unknown exception");
    }
}

}  // namespace engine::detail
