#include "game/core/GameRuntime.h"

#include <memory>
#include <stdexcept>
#include <typeinfo>

#include "engine/runtime/Runtime.h"
#include "game/core/EventNotifier.h"
#include "game/core/Mechanism.h"

namespace game {
namespace {

// Kept among the runtime's services, so it expires with the runtime and a
// stale Get fails instead of reaching a destroyed runtime.
struct Anchor {
    engine::Runtime* runtime;
};

std::weak_ptr<Anchor>& Current() {
    static std::weak_ptr<Anchor> current;
    return current;
}

}  // namespace

void GameRuntime::Install(engine::Runtime& runtime) {
    // A second run would join the bus and the notifier twice.
    if (runtime.Services().TryGet<Anchor>() != nullptr) {
        throw std::logic_error("GameRuntime::Install ran twice on one runtime");
    }
    auto anchor = std::make_shared<Anchor>(Anchor{&runtime});
    Current() = anchor;
    runtime.Services().Add(std::move(anchor));
    // The purge joins before the notifier's hooks, so a scene's unload key
    // reaches only static subscriptions.
    Mechanism::Ins().Connect(runtime);
    EventNotifier::Install(runtime);
}

void GameRuntime::MakeCurrent(engine::Runtime& runtime) {
    auto anchor = std::static_pointer_cast<Anchor>(runtime.Services().TryGetShared(typeid(Anchor)));
    if (!anchor)
        throw std::logic_error("GameRuntime::MakeCurrent: the runtime was never installed");
    Current() = anchor;
}

engine::Runtime& GameRuntime::Get() {
    const auto anchor = Current().lock();
    if (!anchor)
        throw std::logic_error("GameRuntime::Get: no game runtime is installed");
    return *anchor->runtime;
}

engine::RunState& GameRuntime::State() {
    return Get().State();
}

}  // namespace game
