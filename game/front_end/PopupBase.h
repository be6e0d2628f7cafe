#pragma once

#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/assets/Resources.h"
#include "engine/di/DependencyInjection.h"
#include "engine/di/Injectable.h"
#include "engine/di/Resolver.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Runtime.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScheduler.h"
#include "game/core/GameRuntime.h"
#include "game/core/Paths.h"
#include "game/front_end/PopupMover.h"
#include "game/front_end/SceneCanvas.h"

namespace game {

// A popup made on demand from its stored template ("Prefabs/Popups/" and the
// class name, T::TypeName), under the scene's canvas, and moved in and out by
// its mover. One instance at a time for the run: the first Ins makes it; once it
// is gone (its scene unloaded) the next Ins makes a new one.
template <class T>
class PopupBase : public engine::Component, public engine::Injectable {
public:
    // Handed to the mover, which ignores it.
    bool ShouldNotGoAfterSceneChange = false;
    // Closing lets go of this instance, so the next Ins makes a new one.
    bool ShouldDestroyAfterClosing = false;
    engine::Ref<PopupMover> mover;

    // Throws when the template cannot be made, and the same failure again on
    // every later call until the instance is let go of; throws, without
    // keeping the failure, while the scene has no canvas.
    static T& Ins() {
        if (Held().failure)
            std::rethrow_exception(Held().failure);
        if (T* instance = Held().instance.Get())
            return *instance;
        SceneCanvas* canvas = SceneCanvas::Ins();
        if (canvas == nullptr)
            throw std::logic_error(std::string(T::TypeName) + ": no scene canvas to open it on");
        try {
            T& made = CreateInstanceOfT(canvas->GetGameObject());
            Held().instance = &made;
            return made;
        } catch (...) {
            Held().failure = std::current_exception();
            throw;
        }
    }

    // Lets go of the instance or the failure; the next Ins makes a new one.
    static void ResetInstance() { Held() = Holder{}; }

    virtual void Open() {
        if (!mover)
            return;
        const engine::Ref<PopupBase> self(this);
        mover
            ->Come(
                [self] {
                    if (self)
                        self->InitAfterOpening();
                },
                ShouldNotGoAfterSceneChange)
            .Forget();
    }
    virtual engine::Task<> Close() { return CloseImp().BindTo(engine::Ref<engine::Object>(this)); }
    // The argument has no effect.
    virtual engine::Task<> ForceClose(bool /*shouldDestroyAfter*/) {
        if (!mover)
            co_return;
        engine::Task<> closing = mover->ForceClose("");
        co_await std::move(closing);
    }

protected:
    void Inject(engine::Resolver& resolver) override {
        scheduler_ = &resolver.Resolve<engine::TaskScheduler>();
    }
    virtual void InitAfterOpening() {}
    virtual void AfterClosing() {}
    // Its scene is going: the next Ins makes a new one. An instance already let
    // go of leaves its successor alone.
    void OnDestroy() override {
        if (Held().instance.Raw() == static_cast<T*>(this))
            ResetInstance();
    }

private:
    struct Holder {
        engine::Ref<T> instance;
        std::exception_ptr failure;
    };

    static T& CreateInstanceOfT(engine::GameObject& parent) {
        engine::Runtime& runtime = GameRuntime::Get();
        const engine::TemplateAsset asset =
            runtime.Services().Get<engine::Resources>().LoadTemplate(std::string(Paths::POPUPS) +
                                                                     std::string(T::TypeName));
        engine::DependencyInjection* di = engine::DependencyInjection::Of(runtime);
        if (di == nullptr)
            throw std::logic_error(std::string(T::TypeName) +
                                   ": the game's containers are missing");
        engine::Container& container =
            di->SceneContainer() != nullptr ? *di->SceneContainer() : di->Project().GetContainer();
        engine::GameObject& made = container.Instantiate(asset.factory, parent);
        T* popup = made.GetComponentInChildren<T>(true);
        if (popup == nullptr) {
            made.Destroy();
            throw std::logic_error(std::string(T::TypeName) + ": its template has no such popup");
        }
        return *popup;
    }

    engine::Task<> CloseImp() {
        if (mover)
            mover->Go().Forget();
        if (ShouldDestroyAfterClosing)
            ResetInstance();
        const float time = mover ? mover->time : 0;
        co_await scheduler_->Delay(std::floor(static_cast<double>(time) * 1000) / 1000);
        AfterClosing();
    }

    engine::TaskScheduler* scheduler_ = nullptr;  // engine service
    // What one run holds for T (GameRuntime), so each runtime starts afresh.
    static Holder& Held() { return GameRuntime::State().Get<Holder>(); }
};

}  // namespace game
