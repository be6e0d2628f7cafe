#pragma once

#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// What one run of the runtime keeps for code with no object to hold it, such
// as a game's singletons and the values its statics stand for: one T per
// type, default-made at its first use. It goes with the runtime, after the
// scenes (whose OnDestroy may still read it) and before the services, newest
// first; so a new runtime starts from nothing. Get is safe from any thread;
// guarding the value is the caller's concern.
//
//   struct Chosen { int level = 0; };
//   runtime.State().Get<Chosen>().level = 3;
class RunState {
public:
    RunState() = default;
    RunState(const RunState&) = delete;
    RunState& operator=(const RunState&) = delete;
    ~RunState() {
        while (!order_.empty()) {
            auto [type, value] = std::move(order_.back());
            order_.pop_back();
            slots_.erase(type);
            value.reset();
        }
    }

    template <class T>
    T& Get() {
        const std::type_index type(typeid(T));
        {
            std::lock_guard lock(mutex_);
            if (const auto found = slots_.find(type); found != slots_.end())
                return *static_cast<T*>(found->second);
        }
        // Made outside the lock, so T may use other slots; the first one in wins.
        auto made = std::make_shared<T>();
        std::lock_guard lock(mutex_);
        const auto [at, added] = slots_.emplace(type, made.get());
        if (added)
            order_.emplace_back(type, std::move(made));
        return *static_cast<T*>(at->second);
    }

private:
    std::mutex mutex_;
    std::unordered_map<std::type_index, void*> slots_;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> order_;  // creation order
};

}  // namespace engine
