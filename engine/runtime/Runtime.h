#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/platform/ServiceRegistry.h"
#include "engine/runtime/Clocks.h"
#include "engine/runtime/FrameTime.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/RunState.h"
#include "engine/runtime/Scene.h"

namespace engine {

// The phases of one frame that other modules join, in the order they run:
//
//   PlatformEvents  window and device events (focus, quit request, raw input)
//   (time)          the frame clock advances
//   Dispatch        actions posted from other threads
//   (start)         Start of components that became ready last frame
//   Input           pointer events to the interface and the world
//   (update)        Update of every active component, persistent scene first,
//                   then in creation order
//   Tasks           coroutines waiting on frames, delays and conditions
//   Animation       tweens, animators, audio
//   Render          drawing, only with a window
//   (end of frame)  deferred destroys, then a pending scene switch, then quit
//   EndOfFrame      late work such as saving changed prefs
enum class FramePhase { PlatformEvents, Dispatch, Input, Tasks, Animation, Render, EndOfFrame };
inline constexpr int kFramePhaseCount = 7;

// Progress of an asynchronous scene load; done once the scene is active.
struct SceneLoadOperation {
    std::string sceneName;
    float progress = 0;
    bool isDone = false;
};

class AwakeDeferral;

class Runtime {
public:
    struct Options {
        std::unique_ptr<FrameClock> frameClock;  // steady clock when empty
        std::unique_ptr<LocalClock> localClock;  // system clock when empty
        double maximumDeltaTime = 1.0 / 3.0;
    };

    Runtime();
    explicit Runtime(Options options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // ---- Scenes ----
    void RegisterScene(std::string name, SceneBuilder builder);
    // Adds to the scene called name, whenever it is built: each extension runs, in
    // the order added, right after the scene's own builder and before the built
    // hooks (so before injection). It may add objects, and installers through the
    // scene's SceneContext, which lets a later module place its parts in a scene it
    // cannot name in code. Extensions may be added before or after RegisterScene;
    // registering the scene again keeps them. A failing extension is logged and the
    // others still run.
    void ExtendScene(std::string name, SceneBuilder extension);
    bool HasScene(std::string_view name) const;
    // Loads the first scene at once, then runs the after-first-load hooks, so
    // what those hooks register sees only the loads that follow.
    void Boot(const std::string& firstScene);
    // Single-mode load at the end of this frame. The old scene is torn down
    // (OnDisable, OnDestroy), the disposing and unloaded hooks run, the new scene
    // is built with awake deferred, the built hooks run (injection), the new
    // scene becomes active and wakes in creation order, then the loaded hooks run.
    void LoadScene(const std::string& name);
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);
    void ReloadScene();
    Scene* ActiveScene() const { return activeScene_.get(); }
    Scene& PersistentScene() const { return *persistentScene_; }
    void DontDestroyOnLoad(GameObject& object);
    // A new root object in the active scene (the persistent one before any scene).
    GameObject& CreateObject(std::string name);

    using SceneHook = std::function<void(Scene&)>;
    void AddSceneDisposingHook(SceneHook hook) { disposingHooks_.push_back(std::move(hook)); }
    void AddSceneUnloadedHook(SceneHook hook) { unloadedHooks_.push_back(std::move(hook)); }
    void AddSceneBuiltHook(SceneHook hook) { builtHooks_.push_back(std::move(hook)); }
    void AddSceneLoadedHook(SceneHook hook) { loadedHooks_.push_back(std::move(hook)); }
    void AddAfterFirstSceneLoadHook(std::function<void()> hook) { afterFirstLoadHooks_.push_back(std::move(hook)); }

    // ---- Frames ----
    void Step();
    // Steps frames until quit; maxFrames 0 means no limit. Returns the frames run.
    // With a target frame rate, Run sleeps out the rest of each frame's slot.
    // When the idle queries all say nothing will change for longer than a
    // frame (nothing shown anew, no tween, no task due), and an idle waiter is
    // set, the loop instead waits until then, at most kLongestIdleWait, or
    // until the waiter sees an event, and then runs the next frame at once.
    std::int64_t Run(std::int64_t maxFrames = 0);
    static constexpr double kLongestIdleWait = 0.1;
    // Seconds until the querying service needs a frame: 0 for the next one,
    // infinity for none of its own accord. Asked after every frame.
    void AddIdleQuery(std::function<double()> secondsUntilNeeded) { idleQueries_.push_back(std::move(secondsUntilNeeded)); }
    // The least of the idle queries' answers.
    double SecondsUntilNeeded() const;
    // Waits up to `seconds` for an outside event (input, a window change, a
    // post from another thread); true when one came.
    void SetIdleWaiter(std::function<bool(double seconds)> wait) { idleWaiter_ = std::move(wait); }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
    int TargetFrameRate() const { return targetFrameRate_; }
    void AddPhaseHandler(FramePhase phase, std::function<void()> handler);
    const FrameTime& Time() const { return time_; }
    void SetTimeScale(double scale) { time_.timeScale = scale; }
    FrameClock& GetFrameClock() const { return *frameClock_; }
    LocalClock& GetLocalClock() const { return *localClock_; }

    // ---- Application ----
    void SetApplicationFocus(bool hasFocus);
    void SetApplicationPause(bool paused);
    // Quits at the end of the frame: OnApplicationQuit to every active component
    // (persistent first), the quit hooks, then every object is destroyed.
    void Quit() { quitRequested_ = true; }
    bool IsQuitRequested() const { return quitRequested_; }
    bool HasQuit() const { return hasQuit_; }
    void AddQuitHook(std::function<void()> hook) { quitHooks_.push_back(std::move(hook)); }
    // Services hear focus and pause changes after the components do.
    void AddFocusHook(std::function<void(bool hasFocus)> hook) { focusHooks_.push_back(std::move(hook)); }
    void AddPauseHook(std::function<void(bool paused)> hook) { pauseHooks_.push_back(std::move(hook)); }

    // ---- Queries ----
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (Component* c : components_) {
            if (c == nullptr || c->IsDestroyRequested()) continue;
            if (!includeInactive && !c->GetGameObject().ActiveInHierarchy()) continue;
            if (auto* typed = dynamic_cast<T*>(c)) found.push_back(typed);
        }
        return found;
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* c : components_) {
            if (c == nullptr || c->IsDestroyRequested()) continue;
            if (!includeInactive && !c->GetGameObject().ActiveInHierarchy()) continue;
            if (auto* typed = dynamic_cast<T*>(c)) return typed;
        }
        return nullptr;
    }
    // The active and enabled components of a kind that lists itself (see
    // Component::ListWhileEnabled), in creation order, as FindObjectsOfType
    // would find them but without looking at every component.
    template <class T>
    std::vector<T*> EnabledOfKind() const {
        std::vector<T*> found;
        const auto it = listed_.find(std::type_index(typeid(T)));
        if (it == listed_.end()) return found;
        found.reserve(it->second.size());
        for (Component* c : it->second) {
            if (!c->IsDestroyRequested()) found.push_back(static_cast<T*>(c));
        }
        return found;
    }
    // The first of them; null when there is none.
    template <class T>
    T* FirstEnabledOfKind() const {
        const auto it = listed_.find(std::type_index(typeid(T)));
        if (it == listed_.end()) return nullptr;
        for (Component* c : it->second) {
            if (!c->IsDestroyRequested()) return static_cast<T*>(c);
        }
        return nullptr;
    }
    // An active root object of any scene by name (or a path below it).
    GameObject* FindObject(std::string_view path) const;

    ServiceRegistry& Services() { return services_; }
    // State of this run that belongs to no object (RunState.h).
    RunState& State() { return state_; }

    // While a deferral lives, components that would wake are queued instead, and
    // wake in creation order when the outermost deferral ends. Scene building and
    // template instantiation use it so injection runs before Awake.
    [[nodiscard]] AwakeDeferral DeferAwake();
    bool IsAwakeDeferred() const { return awakeDeferrals_ > 0; }

    // Tears an object down now; for tests and for shutdown only.
    void DestroyImmediate(GameObject& object);

private:
    friend class GameObject;
    friend class Component;
    friend class AwakeDeferral;

    void Register(Component& component) {
        component.registryIndex_ = components_.size();
        components_.push_back(&component);
    }
    void QueueDeferredActivation(Component& component) { deferredActivations_.push_back(Ref<Component>(component)); }
    void List(Component& component, const std::type_info& kind);
    void Unlist(Component& component, const std::type_info& kind);
    void RequestDestroy(GameObject& object);
    void RequestDestroy(Component& component);
    void EndAwakeDeferral();

    void RunPhase(FramePhase phase);
    void AdvanceTime();
    void StartPhase();
    void UpdatePhase();
    void EndOfFrame();
    void ProcessDestroys();
    void TearDown(GameObject& object);
    void DisableSubtree(GameObject& object);
    void DestroySubtree(GameObject& object);
    void Detach(GameObject& object);
    void SwitchScene(const std::string& name);
    void ApplyQuit();
    void CompactComponents();
    template <class F>
    void ForEachActiveComponent(F&& call);
    // Start or Update for the components whose OnEnable ran, in creation
    // order, among the first `count`; `persistent` picks one scene's.
    template <class F>
    void ForEachEnabledComponent(std::size_t count, std::optional<bool> persistent, F&& call);
    void EnabledChanged() { enabledDirty_ = true; }

    std::unique_ptr<FrameClock> frameClock_;
    std::unique_ptr<LocalClock> localClock_;
    double maximumDeltaTime_;
    int targetFrameRate_ = 0;
    double lastClock_ = 0;
    double startClock_ = 0;
    FrameTime time_;

    std::map<std::string, SceneBuilder, std::less<>> builders_;
    std::map<std::string, std::vector<SceneBuilder>, std::less<>> extensions_;
    std::unique_ptr<Scene> persistentScene_;
    std::unique_ptr<Scene> activeScene_;
    std::string pendingScene_;
    std::vector<std::shared_ptr<SceneLoadOperation>> pendingOperations_;

    std::vector<SceneHook> disposingHooks_;
    std::vector<SceneHook> unloadedHooks_;
    std::vector<SceneHook> builtHooks_;
    std::vector<SceneHook> loadedHooks_;
    std::vector<std::function<void()>> afterFirstLoadHooks_;
    std::vector<std::function<void()>> quitHooks_;
    std::vector<std::function<void(bool)>> focusHooks_;
    std::vector<std::function<void(bool)>> pauseHooks_;
    std::array<std::vector<std::function<void()>>, kFramePhaseCount> phaseHandlers_;
    std::vector<std::function<double()>> idleQueries_;
    std::function<bool(double)> idleWaiter_;

    // Every component in creation order; torn-down ones become null until the
    // end of the frame compacts the list.
    std::vector<Component*> components_;
    bool componentsDirty_ = false;
    // The enabled ones among them, rebuilt after any is enabled or disabled:
    // a frame visits what is switched on, however much is switched off.
    std::vector<Component*> enabled_;
    bool enabledDirty_ = true;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    // The listed kinds' active and enabled components, in creation order.
    std::unordered_map<std::type_index, std::vector<Component*>> listed_;
    int awakeDeferrals_ = 0;
    std::vector<Ref<Component>> deferredActivations_;

    bool quitRequested_ = false;
    bool hasQuit_ = false;
    ServiceRegistry services_;
    RunState state_;  // after the services, so it goes before them
};

class AwakeDeferral {
public:
    explicit AwakeDeferral(Runtime& runtime) : runtime_(&runtime) { ++runtime.awakeDeferrals_; }
    ~AwakeDeferral() {
        if (runtime_ != nullptr) runtime_->EndAwakeDeferral();
    }
    AwakeDeferral(AwakeDeferral&& other) noexcept : runtime_(other.runtime_) { other.runtime_ = nullptr; }
    AwakeDeferral(const AwakeDeferral&) = delete;
    AwakeDeferral& operator=(const AwakeDeferral&) = delete;
    AwakeDeferral& operator=(AwakeDeferral&&) = delete;

private:
    Runtime* runtime_;
};

}  // namespace engine
