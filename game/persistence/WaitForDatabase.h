#pragma once

#include "engine/tasks/Task.h"

namespace engine {
class TaskScheduler;
}

namespace game {

class QuorelContext;

// Resumes once the database is open: checked when the wait begins, then once per frame,
// or every pollSeconds of real time when that is given. Both must outlive the wait.
engine::Task<> WaitForDatabase(engine::TaskScheduler& scheduler, const QuorelContext& context);
engine::Task<> WaitForDatabase(engine::TaskScheduler& scheduler, const QuorelContext& context,
                               double pollSeconds);

}  // namespace game
