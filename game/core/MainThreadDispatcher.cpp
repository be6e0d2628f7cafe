/*
 * Forwards actions to the engine's dispatcher, which injection looks up among the runtime's
 * services and Enqueue then uses; an action enqueued before that is logged and lost.
 */
#include "game/core/MainThreadDispatcher.h"

#include <typeindex>

#include "engine/platform/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/tasks/MainThreadDispatcher.h"

namespace game {

void MainThreadDispatcher::Inject(engine::Resolver&) {
    engine::Runtime& runtime = GetRuntime();
    // Normally installed with the runtime; installing here only when it was not.
    engine::MainThreadDispatcher::Install(runtime);
    // The lookup key and the cast must name the same class, since static_pointer_cast checks
    // nothing at run time.
    dispatcher_ = std::static_pointer_cast<engine::MainThreadDispatcher>(
        runtime.Services().TryGetShared(std::type_index(typeid(engine::MainThreadDispatcher))));
}

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    if (!dispatcher_) {
        engine::Log::Error(
            "MainThreadDispatcher: used before it was injected; the action is dropped");
        return;
    }
    dispatcher_->Enqueue(std::move(action));
}

}  // namespace game
