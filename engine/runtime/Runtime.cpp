/*
 * Runs the frame loop and owns the scenes, the component registry and the queues of deferred work.
 * Step runs the phases in a fixed order and ends with EndOfFrame, where requested destroys, a
 * pending scene load and a quit take effect. A destroyed component leaves a null slot in
 * components_ until the registry is compacted, so indexes hold still while a walk is under way.
 * enabled_ is a cache over that registry, rebuilt when enabledDirty_ is set.
 */
#include "engine/runtime/Runtime.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <thread>

#include "engine/runtime/Guard.h"

namespace engine {

Runtime::Runtime() : Runtime(Options{}) {}

Runtime::Runtime(Options options)
    : frameClock_(options.frameClock ? std::move(options.frameClock)
                                     : std::make_unique<SteadyFrameClock>()),
      localClock_(options.localClock ? std::move(options.localClock)
                                     : std::make_unique<SystemLocalClock>()),
      maximumDeltaTime_(options.maximumDeltaTime),
      persistentScene_(std::make_unique<Scene>("DontDestroyOnLoad", *this, true)) {
    // One reading serves both, so realtimeSinceStartup counts from construction and the first
    // frame's delta covers the time since then.
    lastClock_ = startClock_ = frameClock_->Now();
}

Runtime::~Runtime() {
    // Objects go first, while the services they may call in OnDestroy still exist.
    if (!hasQuit_) {
        // The active scene goes before the persistent one, so its OnDestroy hooks can still reach
        // persistent objects. After a quit both are already empty and this is skipped.
        if (activeScene_) {
            while (activeScene_->RootCount() > 0) DestroyImmediate(activeScene_->Root(0));
        }
        while (persistentScene_->RootCount() > 0) DestroyImmediate(persistentScene_->Root(0));
    }
    activeScene_.reset();
    persistentScene_.reset();
    for (auto& handlers : phaseHandlers_) handlers.clear();
}

// ---- Scenes ----

void Runtime::RegisterScene(std::string name, SceneBuilder builder) {
    builders_[std::move(name)] = std::move(builder);
}

void Runtime::ExtendScene(std::string name, SceneBuilder extension) {
    extensions_[std::move(name)].push_back(std::move(extension));
}

bool Runtime::HasScene(std::string_view name) const { return builders_.find(name) != builders_.end(); }

void Runtime::Boot(const std::string& firstScene) {
    // Switches at once instead of leaving a pending load, so the first scene is built and awake
    // before the hooks below run.
    SwitchScene(firstScene);
    for (auto& hook : afterFirstLoadHooks_) Guarded("after-first-scene-load hook", hook);
}

void Runtime::LoadScene(const std::string& name) {
    if (!pendingScene_.empty() && pendingScene_ != name) {
        Log::Warning("LoadScene('" + name + "') replaces the pending load of '" + pendingScene_ + "'");
    }
    // One name is kept, so the last request before the end of the frame wins.
    pendingScene_ = name;
}

std::shared_ptr<SceneLoadOperation> Runtime::LoadSceneAsync(const std::string& name) {
    LoadScene(name);
    auto operation = std::make_shared<SceneLoadOperation>();
    operation->sceneName = name;
    // EndOfFrame marks the operation done after the switch, when the new scene's objects have had
    // their Awake.
    pendingOperations_.push_back(operation);
    return operation;
}

void Runtime::ReloadScene() {
    if (activeScene_) LoadScene(activeScene_->Name());
}

void Runtime::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->Parent() != nullptr) root = root->Parent();
    if (root != &object) {
        Log::Warning("DontDestroyOnLoad('" + object.Name() + "') keeps its root '" + root->Name() + "'");
    }
    Scene& from = root->GetScene();
    if (from.IsPersistent()) return;
    // The index has to be found before MoveToScene, because SiblingIndex searches the roots of the
    // scene the object points to. No activation hook runs for this move.
    const std::size_t index = root->SiblingIndex();
    auto owned = std::move(from.roots_[index]);
    from.roots_.erase(from.roots_.begin() + static_cast<std::ptrdiff_t>(index));
    root->MoveToScene(*persistentScene_);
    persistentScene_->roots_.push_back(std::move(owned));
}

GameObject& Runtime::CreateObject(std::string name) {
    // With no active scene, as before Boot, the object goes to the persistent scene.
    Scene& scene = activeScene_ ? *activeScene_ : *persistentScene_;
    return scene.CreateObject(std::move(name));
}

GameObject* Runtime::FindObject(std::string_view path) const {
    for (const Scene* scene : {activeScene_.get(), persistentScene_.get()}) {
        if (scene == nullptr) continue;
        GameObject* found = scene->Find(path);
        // An inactive match counts as not found in that scene, and the search moves on to the
        // persistent one.
        if (found != nullptr && found->ActiveInHierarchy()) return found;
    }
    return nullptr;
}

void Runtime::SwitchScene(const std::string& name) {
    const auto builder = builders_.find(name);
    // An unknown name leaves the current scene running, as nothing has been torn down yet.
    if (builder == builders_.end()) {
        Log::Error("Scene '" + name + "' is not registered");
        return;
    }
    if (activeScene_) {
        // The root count is read again after each teardown, so a root that an OnDestroy hook
        // creates here goes too. Both groups of hooks get the old scene after its objects are
        // gone.
        Scene& old = *activeScene_;
        while (old.RootCount() > 0) DestroyImmediate(old.Root(0));
        for (auto& hook : disposingHooks_) Guarded("scene disposing hook", [&] { hook(old); });
        for (auto& hook : unloadedHooks_) Guarded("scene unloaded hook", [&] { hook(old); });
        activeScene_.reset();
    }
    // Set before the builder runs, so CreateObject and FindObject already work on the new scene.
    activeScene_ = std::make_unique<Scene>(name, *this, false);
    Scene& scene = *activeScene_;
    {
        // While the deferral lives, activations are queued. The builder, the extensions and the
        // built hooks therefore see objects that have not woken, and an Awake can find objects
        // made later in the build. The loaded hooks run after this scope.
        AwakeDeferral deferral = DeferAwake();
        Guarded([&] { return "building scene '" + name + "'"; }, [&] { builder->second(scene); });
        if (const auto extensions = extensions_.find(name); extensions != extensions_.end()) {
            for (auto& extend : extensions->second)
                Guarded([&] { return "extending scene '" + name + "'"; }, [&] { extend(scene); });
        }
        for (auto& hook : builtHooks_) Guarded("scene built hook", [&] { hook(scene); });
    }
    for (auto& hook : loadedHooks_) Guarded("scene loaded hook", [&] { hook(scene); });
}

// ---- Listed kinds ----

void Runtime::List(Component& component, const std::type_info& kind) {
    auto& list = listed_[std::type_index(kind)];
    // Keeps the list in creation order whatever the order of enabling: with ids 3 and 9 listed,
    // enabling 5 puts it between them.
    const auto at = std::lower_bound(list.begin(), list.end(), &component,
                                     [](const Component* a, const Component* b) { return a->InstanceId() < b->InstanceId(); });
    list.insert(at, &component);
}

void Runtime::Unlist(Component& component, const std::type_info& kind) {
    auto& list = listed_[std::type_index(kind)];
    list.erase(std::remove(list.begin(), list.end(), &component), list.end());
}

// ---- Awake deferral ----

AwakeDeferral Runtime::DeferAwake() { return AwakeDeferral(*this); }

void Runtime::EndAwakeDeferral() {
    // Deferrals nest, and just the outermost one wakes the queue.
    if (--awakeDeferrals_ > 0) return;
    std::vector<Component*> queued;
    for (const auto& ref : deferredActivations_) {
        if (Component* c = ref.Get()) queued.push_back(c);
    }
    deferredActivations_.clear();
    // Persistent objects first (the project context is made while the first
    // scene is built, and scene objects may use it when they wake), then
    // creation order.
    const auto rank = [](const Component* c) {
        // Pairs compare by their first part, so a persistent component with id 20, ranked (0, 20),
        // wakes before a scene component with id 5, ranked (1, 5).
        return std::pair(c->GetGameObject().GetScene().IsPersistent() ? 0 : 1, c->InstanceId());
    };
    std::stable_sort(queued.begin(), queued.end(),
                     [&](const Component* a, const Component* b) { return rank(a) < rank(b); });
    // A component switched on repeatedly during the build is queued more than once. Sorting has
    // put the copies side by side, which std::unique needs.
    queued.erase(std::unique(queued.begin(), queued.end()), queued.end());
    for (const Ref<Component> ref : queued) {
        Component* c = ref.Get();
        // An earlier Awake in this loop may have deactivated the object or asked for its
        // destruction. A component that is merely inactive can still wake at a later activation.
        if (c == nullptr || c->IsDestroyRequested() || !c->GetGameObject().ActiveInHierarchy()) continue;
        c->CallAwake();
        c->CallEnable();
    }
}

// ---- Frames ----

void Runtime::AddPhaseHandler(FramePhase phase, std::function<void()> handler) {
    phaseHandlers_[static_cast<int>(phase)].push_back(std::move(handler));
}

void Runtime::RunPhase(FramePhase phase) {
    auto& handlers = phaseHandlers_[static_cast<int>(phase)];
    for (std::size_t i = 0; i < handlers.size(); ++i) Guarded("frame phase handler", handlers[i]);
}

void Runtime::Step() {
    if (hasQuit_) return;
    // The order decides what a frame sees. Platform event handlers still read the previous frame's
    // time. A component enabled in Dispatch starts in this frame, while one enabled from Input
    // onwards waits for the next, because StartPhase has passed.
    RunPhase(FramePhase::PlatformEvents);
    AdvanceTime();
    RunPhase(FramePhase::Dispatch);
    StartPhase();
    RunPhase(FramePhase::Input);
    UpdatePhase();
    RunPhase(FramePhase::Tasks);
    RunPhase(FramePhase::Animation);
    RunPhase(FramePhase::Render);
    EndOfFrame();
    RunPhase(FramePhase::EndOfFrame);
}

std::int64_t Runtime::Run(std::int64_t maxFrames) {
    using Clock = std::chrono::steady_clock;
    const auto seconds = [](double s) {
        return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s));
    };
    std::int64_t frames = 0;
    auto slotEnd = Clock::now();
    // A maxFrames of 0 means no limit.
    while (!hasQuit_ && (maxFrames == 0 || frames < maxFrames)) {
        Step();
        ++frames;
        if (targetFrameRate_ <= 0) continue;
        const double period = 1.0 / targetFrameRate_;
        // Slots advance by whole periods, not from the time of waking, so small oversleeps do not
        // add up. At 50 frames a second a slot is 0.02 s, and a step of 0.005 s leaves 0.015 s to
        // sleep.
        slotEnd += seconds(period);
        const auto now = Clock::now();
        // After a long stall start a fresh slot instead of racing to catch up.
        if (slotEnd < now) slotEnd = now;
        // The cap also covers the infinite answer given when there are no idle queries. Without a
        // waiter idle is 0, which selects the plain sleep.
        const double idle = idleWaiter_ ? std::min(SecondsUntilNeeded(), kLongestIdleWait) : 0;
        if (idle > period && !hasQuit_) {
            idleWaiter_(idle);
            // The wait may end at a time unrelated to the old slot, so pacing starts again from
            // now.
            slotEnd = Clock::now();
        } else {
            std::this_thread::sleep_until(slotEnd);
        }
    }
    return frames;
}

double Runtime::SecondsUntilNeeded() const {
    double soonest = std::numeric_limits<double>::infinity();
    for (const auto& query : idleQueries_) {
        soonest = std::min(soonest, query());
        if (soonest <= 0) break;
    }
    return soonest;
}

void Runtime::AdvanceTime() {
    const double now = frameClock_->Now();
    // A clock that steps back gives 0, and a stall is cut to the maximum: with a cap of 0.1, a gap
    // of 2 s adds 0.1 to the frame times but 2 to realtimeSinceStartup. lastClock_ still moves to
    // now, so the rest is dropped and not carried into later frames.
    const double delta = std::clamp(now - lastClock_, 0.0, maximumDeltaTime_);
    lastClock_ = now;
    time_.unscaledDeltaTime = delta;
    time_.deltaTime = delta * time_.timeScale;
    time_.unscaledTime += delta;
    time_.time += time_.deltaTime;
    time_.realtimeSinceStartup = now - startClock_;
    ++time_.frameCount;
}

void Runtime::StartPhase() {
    ForEachEnabledComponent(components_.size(), std::nullopt, [](Component& c) { c.CallStart(); });
}

// Calls enabled components in registry order, below slot count and, when persistent is set, from
// that kind of scene alone. Callers take count before the walk, so components registered during it
// are left out.
template <class F>
void Runtime::ForEachEnabledComponent(std::size_t count, std::optional<bool> persistent, F&& call) {
    const auto wanted = [&](const Component& c) {
        return !persistent || c.GetGameObject().GetScene().IsPersistent() == *persistent;
    };
    if (enabledDirty_) {
        enabledDirty_ = false;
        enabled_.clear();
        // Filling the cache in registry order keeps its indexes ascending, which lets the walk
        // below stop at the first one past count.
        for (Component* c : components_) {
            if (c != nullptr && c->onEnableCalled_) enabled_.push_back(c);
        }
    }
    for (std::size_t i = 0; i < enabled_.size(); ++i) {
        Component* c = enabled_[i];
        const std::size_t at = c->registryIndex_;
        if (at >= count) return;
        if (!wanted(*c)) continue;
        call(*c);
        if (enabledDirty_) {
            // The call switched something on or off (or destroyed it): the rest
            // as the whole list stands now, as if it had been walked all along.
            for (std::size_t j = at + 1; j < count; ++j) {
                if (Component* d = components_[j]; d != nullptr && wanted(*d)) call(*d);
            }
            return;
        }
    }
}

template <class F>
void Runtime::ForEachActiveComponent(F&& call) {
    // Components registered by a call lie beyond this count and are not visited. Disabled ones
    // are, so callers filter them.
    const std::size_t count = components_.size();
    for (const bool persistentPass : {true, false}) {
        for (std::size_t i = 0; i < count; ++i) {
            Component* c = components_[i];
            if (c == nullptr || c->GetGameObject().GetScene().IsPersistent() != persistentPass) continue;
            call(*c);
        }
    }
}

void Runtime::UpdatePhase() {
    // Taken once for both passes, so a component made in the persistent pass does not enter the
    // scene pass.
    const std::size_t count = components_.size();
    for (const bool persistentPass : {true, false}) {
        ForEachEnabledComponent(count, persistentPass, [](Component& c) { c.CallUpdate(); });
    }
}

void Runtime::EndOfFrame() {
    ProcessDestroys();
    if (!pendingScene_.empty()) {
        const std::string name = std::move(pendingScene_);
        // Cleared before the switch, so a LoadScene call made by a hook during it stays pending
        // for the next frame. A moved-from string is not guaranteed to be empty.
        pendingScene_.clear();
        SwitchScene(name);
        // Carries out destroys requested while the new scene was being built and woken.
        ProcessDestroys();
        for (auto& operation : pendingOperations_) {
            operation->progress = 1;
            operation->isDone = true;
        }
        pendingOperations_.clear();
    }
    if (quitRequested_ && !hasQuit_) ApplyQuit();
    // Compacting renumbers the slots, so it comes last, when no walk over the registry is running.
    CompactComponents();
}

// ---- Application ----

void Runtime::SetApplicationFocus(bool hasFocus) {
    ForEachActiveComponent([hasFocus](Component& c) {
        if (!c.IsActiveAndEnabled() || c.IsDestroyRequested()) return;
        Guarded([&] { return c.Describe() + ".OnApplicationFocus"; }, [&] { c.OnApplicationFocus(hasFocus); });
    });
    for (auto& hook : focusHooks_) Guarded("focus hook", [&] { hook(hasFocus); });
}

void Runtime::SetApplicationPause(bool paused) {
    ForEachActiveComponent([paused](Component& c) {
        if (!c.IsActiveAndEnabled() || c.IsDestroyRequested()) return;
        Guarded([&] { return c.Describe() + ".OnApplicationPause"; }, [&] { c.OnApplicationPause(paused); });
    });
    for (auto& hook : pauseHooks_) Guarded("pause hook", [&] { hook(paused); });
}

void Runtime::ApplyQuit() {
    // Components hear of the quit while the objects are still there, then the hooks run, then both
    // scenes are torn down. hasQuit_ then stops Step and Run and tells the destructor there is
    // nothing left to destroy.
    ForEachActiveComponent([](Component& c) {
        if (!c.IsActiveAndEnabled() || c.IsDestroyRequested()) return;
        Guarded([&] { return c.Describe() + ".OnApplicationQuit"; }, [&] { c.OnApplicationQuit(); });
    });
    for (auto& hook : quitHooks_) Guarded("quit hook", hook);
    if (activeScene_) {
        while (activeScene_->RootCount() > 0) DestroyImmediate(activeScene_->Root(0));
    }
    while (persistentScene_->RootCount() > 0) DestroyImmediate(persistentScene_->Root(0));
    hasQuit_ = true;
}

// ---- Destruction ----

void Runtime::RequestDestroy(GameObject& object) {
    if (object.destroyRequested_) return;
    const auto mark = [](auto& self, GameObject& o) -> void {
        o.destroyRequested_ = true;
        for (const auto& c : o.components_) c->destroyRequested_ = true;
        for (const auto& child : o.children_) self(self, *child);
    };
    // Marking the whole subtree hides it from Find and GetComponent at once. The top object alone
    // is queued, because its teardown takes the rest; a later request for a marked child returns
    // early.
    mark(mark, object);
    destroyQueue_.push_back(Ref<GameObject>(object));
}

void Runtime::RequestDestroy(Component& component) {
    if (component.destroyRequested_) return;
    component.destroyRequested_ = true;
    componentDestroyQueue_.push_back(Ref<Component>(component));
}

void Runtime::ProcessDestroys() {
    // Hooks run here may request more destroys, so the queues are swapped into local lists and the
    // loop repeats until both are empty. Objects go first; a queued component that went with its
    // object then reads empty and is skipped.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<Ref<GameObject>> objects;
        objects.swap(destroyQueue_);
        for (const auto& ref : objects) {
            if (GameObject* object = ref.Get()) TearDown(*object);
        }
        std::vector<Ref<Component>> components;
        components.swap(componentDestroyQueue_);
        for (const auto& ref : components) {
            Component* c = ref.Get();
            if (c == nullptr) continue;
            // The order matters: OnDestroy runs while handles still work, then they expire, the
            // registry slot is cleared, and the erase below frees the component.
            c->CallDestroy();
            c->Expire();
            components_[c->registryIndex_] = nullptr;
            componentsDirty_ = true;
            auto& list = c->owner_->components_;
            list.erase(std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }));
        }
    }
}

void Runtime::DestroyImmediate(GameObject& object) {
    // Marks the subtree, without which TearDown would return. The queued handle has expired by the
    // next ProcessDestroys and is passed over.
    RequestDestroy(object);
    TearDown(object);
}

// OnDisable runs through the subtree parent first, then OnDestroy children
// first, then the subtree's handles expire and its memory goes.
void Runtime::TearDown(GameObject& object) {
    if (!object.destroyRequested_) return;
    DisableSubtree(object);
    DestroySubtree(object);
    Detach(object);
}

void Runtime::DisableSubtree(GameObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) object.components_[i]->CallDisable();
    for (std::size_t i = 0; i < object.children_.size(); ++i) DisableSubtree(*object.children_[i]);
}

void Runtime::DestroySubtree(GameObject& object) {
    // Counts down without going below zero on an unsigned index: three children are visited as 2,
    // 1, 0.
    for (std::size_t i = object.children_.size(); i-- > 0;) DestroySubtree(*object.children_[i]);
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        c.CallDestroy();
        c.Expire();
        components_[c.registryIndex_] = nullptr;
    }
    componentsDirty_ = true;
    object.ExpireAliveToken();
}

void Runtime::Detach(GameObject& object) {
    auto& list = object.SiblingList();
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &object; });
    // The list owns the object, so this erase frees it and the reference must not be used
    // afterwards.
    if (it != list.end()) list.erase(it);
}

void Runtime::CompactComponents() {
    if (!componentsDirty_) return;
    componentsDirty_ = false;
    // Shifts the survivors down in order: A, null, B, null, C becomes A, B, C with indexes 0, 1,
    // 2. The write position does not pass the read position. enabled_ holds pointers, so it stays
    // valid.
    std::size_t kept = 0;
    for (Component* c : components_) {
        if (c == nullptr) continue;
        c->registryIndex_ = kept;
        components_[kept++] = c;
    }
    components_.resize(kept);
}

}  // namespace engine
