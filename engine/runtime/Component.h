#pragma once

#include <cstddef>
#include <string>
#include <typeinfo>

#include "engine/runtime/Object.h"

namespace engine {

class GameObject;
class Runtime;
class Transform;

// Behaviour attached to a GameObject. The engine calls the lifecycle hooks:
//   Awake      once, when the object is first active (creation or later activation)
//   OnEnable   each time the component becomes active and enabled
//   Start      once, in the start phase of the next frame, before its first Update
//   Update     every frame while active and enabled
//   OnDisable  each time it stops being active and enabled (paired with OnEnable)
//   OnDestroy  once, at the end of the frame in which it or its object was destroyed,
//              only if it ever woke
// plus the application hooks, which reach every component that woke.
// A hook that throws is logged and the frame goes on.
class Component : public Object {
public:
    ~Component() override;

    GameObject& GetGameObject() const { return *owner_; }
    Transform& GetTransform() const;
    Runtime& GetRuntime() const;
    const std::string& Name() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return onEnableCalled_; }

    // Deferred to the end of the frame.
    void Destroy();
    bool IsDestroyRequested() const { return destroyRequested_; }

    // "Object/Type" for log lines.
    std::string Describe() const;

protected:
    Component() = default;
    // Keeps the component in the runtime's list of its kind while it is
    // active and enabled (Runtime::EnabledOfKind), for kinds that are looked
    // up every frame. Called from the constructor of the kind.
    void ListWhileEnabled(const std::type_info& kind) { listedAs_ = &kind; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Runtime;

    void Invoke(const char* hook, void (Component::*method)());
    void CallAwake();
    void CallEnable();
    void CallDisable();
    void CallStart();
    void CallUpdate();
    void CallDestroy();
    void Expire() { ExpireAliveToken(); }

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool onEnableCalled_ = false;
    bool started_ = false;
    bool destroyRequested_ = false;
    bool destroyed_ = false;
    std::size_t registryIndex_ = 0;  // slot in the runtime's creation-ordered list
    const std::type_info* listedAs_ = nullptr;
};

}  // namespace engine
