#pragma once

#include "engine/tasks/Task.h"

namespace game {

// Whether the running version should update (a newer one is out) and whether
// it must (it is listed as one to update); both false when nothing is configured.
class ShouldForceUpdate {
public:
    virtual ~ShouldForceUpdate() = default;
    struct Result {
        bool update = false;
        bool forceUpdate = false;
    };

    virtual engine::Task<Result> Invoke() = 0;
};

}  // namespace game
