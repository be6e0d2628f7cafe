#pragma once

#include <functional>
#include <memory>

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"

namespace engine {
class MainThreadDispatcher;
}

namespace game {

// The game's way to hand work from another thread (the game-server socket, a
// worker) to the main thread: the action runs on the next frame. Safe to call
// from any thread once the component is injected.
class MainThreadDispatcher : public engine::Component, public engine::Injectable {
public:
    void Enqueue(std::function<void()> action);

protected:
    void Inject(engine::Resolver& resolver) override;

private:
    // Shared, so a thread that still posts during shutdown never reaches freed memory.
    std::shared_ptr<engine::MainThreadDispatcher> dispatcher_;
};

}  // namespace game
