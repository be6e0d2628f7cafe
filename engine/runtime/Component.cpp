/*
 * Turns a component's state into lifecycle hook calls. The Call methods check the flags, record
 * the new state and then run the hook through Invoke, so a hook that re-enters finds the state
 * already changed. GameObject and Runtime decide when to call them; SetEnabled does so for a
 * switch on one component.
 */
#include "engine/runtime/Component.h"

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Guard.h"
#include "engine/runtime/Runtime.h"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const { return owner_->GetTransform(); }
Runtime& Component::GetRuntime() const { return owner_->GetRuntime(); }
const std::string& Component::Name() const { return owner_->Name(); }

std::string Component::Describe() const { return owner_->Name() + "/" + TypeName(typeid(*this)); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!enabled) {
        CallDisable();
    } else if (owner_->ActiveInHierarchy()) {
        if (GetRuntime().IsAwakeDeferred()) {
            GetRuntime().QueueDeferredActivation(*this);
        } else {
            CallAwake();
            CallEnable();
        }
    }
}

void Component::Destroy() { owner_->GetRuntime().RequestDestroy(*this); }

void Component::Invoke(const char* hook, void (Component::*method)()) {
    Guarded([&] { return Describe() + "." + hook; }, [&] { (this->*method)(); });
}

void Component::CallAwake() {
    // enabled_ is not checked here: a component that is switched off still wakes with its object
    // and just gets no OnEnable.
    if (awoken_ || destroyed_) return;
    awoken_ = true;
    Invoke("Awake", &Component::Awake);
}

void Component::CallEnable() {
    if (!awoken_ || onEnableCalled_ || !enabled_ || destroyed_ || !owner_->ActiveInHierarchy()) return;
    onEnableCalled_ = true;
    GetRuntime().EnabledChanged();
    if (listedAs_ != nullptr) GetRuntime().List(*this, *listedAs_);
    Invoke("OnEnable", &Component::OnEnable);
}

void Component::CallDisable() {
    if (!onEnableCalled_) return;
    onEnableCalled_ = false;
    GetRuntime().EnabledChanged();
    if (listedAs_ != nullptr) GetRuntime().Unlist(*this, *listedAs_);
    Invoke("OnDisable", &Component::OnDisable);
}

void Component::CallStart() {
    if (started_ || !onEnableCalled_ || destroyRequested_) return;
    started_ = true;
    Invoke("Start", &Component::Start);
}

void Component::CallUpdate() {
    // started_ is set in the start phase, so a component enabled during the updates gets its first
    // Update in the next frame.
    if (!started_ || !onEnableCalled_ || destroyRequested_) return;
    Invoke("Update", &Component::Update);
}

void Component::CallDestroy() {
    if (destroyed_) return;
    // Disabling first keeps OnDisable paired with OnEnable; destroyed_ then stops OnDestroy from
    // enabling the component again.
    CallDisable();
    destroyed_ = true;
    if (awoken_) Invoke("OnDestroy", &Component::OnDestroy);
}

}  // namespace engine
