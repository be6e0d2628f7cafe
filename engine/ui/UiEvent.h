#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/runtime/Guard.h"

namespace engine {

// The listeners of one interface event (a click, a changed value). Invoke
// calls them in the order they were added, over a copy, so a listener may
// add or remove listeners; each runs inside the exception boundary.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        listeners_.push_back({nextId_, std::move(listener)});
        return nextId_++;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t ListenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        const std::vector<Entry> snapshot = listeners_;
        for (const Entry& entry : snapshot) {
            Guarded("an interface event listener", [&] { entry.listener(args...); });
        }
    }

private:
    struct Entry {
        int id;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    int nextId_ = 1;
};

}  // namespace engine
