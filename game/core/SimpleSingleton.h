#pragma once

#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <vector>

namespace game {

// Base of plain classes with one instance for the run, made on first access:
//
//   class XpManager : public SimpleSingleton<XpManager> { ... void Init() override; };
//   XpManager::Ins().Add(10);
//
// T needs a public default constructor. Init runs once, right after the
// constructor, so T's own members are already set. If making the instance
// throws, every later Ins throws the same failure again.
template <class T>
class SimpleSingleton {
public:
    SimpleSingleton(const SimpleSingleton&) = delete;
    SimpleSingleton& operator=(const SimpleSingleton&) = delete;
    virtual ~SimpleSingleton() = default;

    // Safe from any thread.
    static T& Ins() {
        State& state = GetState();
        if (T* ready = state.ready.load(std::memory_order_acquire))
            return *ready;
        std::lock_guard lock(state.mutex);
        if (T* ready = state.ready.load(std::memory_order_relaxed))
            return *ready;
        if (state.failure)
            std::rethrow_exception(state.failure);
        try {
            auto made = std::make_unique<T>();
            static_cast<SimpleSingleton&>(*made).Init();
            T* instance = made.get();
            state.made.push_back(std::move(made));
            state.ready.store(instance, std::memory_order_release);
            return *instance;
        } catch (...) {
            state.failure = std::current_exception();
            throw;
        }
    }

    // The next Ins makes a new instance. The old one is not told and stays
    // valid for whoever holds it, until the process ends.
    static void ResetInstance() {
        State& state = GetState();
        std::lock_guard lock(state.mutex);
        state.ready.store(nullptr, std::memory_order_release);
        state.failure = nullptr;
    }

protected:
    SimpleSingleton() = default;
    virtual void Init() {}

private:
    struct State {
        std::mutex mutex;
        std::atomic<T*> ready{nullptr};
        std::exception_ptr failure;
        // Every instance made, the retired ones included, so references stay valid.
        std::vector<std::unique_ptr<T>> made;
    };
    static State& GetState() {
        static State state;
        return state;
    }
};

}  // namespace game
