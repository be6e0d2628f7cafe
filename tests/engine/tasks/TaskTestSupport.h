#pragma once

#include <cstdint>

#include "engine/runtime/Runtime.h"

namespace engine::testing {

// Counts the coroutine frames alive: each task under test keeps a Probe local.
struct FrameCounter {
    int live = 0;
    int made = 0;
};

class Probe {
public:
    explicit Probe(FrameCounter& counter) : counter_(&counter) {
        ++counter.live;
        ++counter.made;
    }
    ~Probe() { --counter_->live; }
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;

private:
    FrameCounter* counter_;
};

inline std::int64_t FrameOf(const Runtime& runtime) {
    return runtime.Time().frameCount;
}

}  // namespace engine::testing
