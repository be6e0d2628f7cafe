#pragma once

#include <exception>
#include <memory>
#include <mutex>

#include "engine/runtime/RunState.h"
#include "game/core/GameRuntime.h"

namespace game {

// Base of plain classes with one instance for the run, made on first access:
//
//   class XpManager : public SimpleSingleton<XpManager> { ... void Init() override; };
//   XpManager::Ins().Add(10);
//
// The instance belongs to the running runtime (GameRuntime), so a new runtime
// makes a new one and the old one goes with its runtime. T needs a public
// default constructor. Init runs once, right after the constructor, so T's own
// members are already set. If making the instance throws, every later Ins of
// that run throws the same failure again.
template <class T>
class SimpleSingleton {
public:
    SimpleSingleton(const SimpleSingleton&) = delete;
    SimpleSingleton& operator=(const SimpleSingleton&) = delete;
    virtual ~SimpleSingleton() = default;

    // Safe from any thread; throws std::logic_error when no game runtime is running.
    static T& Ins() {
        Slot& slot = GameRuntime::State().Get<Slot>();
        std::lock_guard lock(slot.mutex);
        if (slot.instance)
            return *slot.instance;
        if (slot.failure)
            std::rethrow_exception(slot.failure);
        try {
            auto made = std::make_unique<T>();
            static_cast<SimpleSingleton&>(*made).Init();
            slot.instance = std::move(made);
            return *slot.instance;
        } catch (...) {
            slot.failure = std::current_exception();
            throw;
        }
    }

protected:
    SimpleSingleton() = default;
    virtual void Init() {}

private:
    // What one run holds for T.
    struct Slot {
        std::mutex mutex;
        std::unique_ptr<T> instance;
        std::exception_ptr failure;
    };
};

}  // namespace game
