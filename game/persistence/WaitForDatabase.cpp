/*
 * Suspends a coroutine until the context reports an open database, either through the scheduler's
 * WaitUntil or by sleeping between checks.
 */
#include "game/persistence/WaitForDatabase.h"

#include "engine/tasks/TaskScheduler.h"
#include "game/persistence/QuorelContext.h"

namespace game {

engine::Task<> WaitForDatabase(engine::TaskScheduler& scheduler, const QuorelContext& context) {
    const auto open = [&context] { return context.IsDbInitialized(); };
    co_await scheduler.WaitUntil(open);
}

engine::Task<> WaitForDatabase(engine::TaskScheduler& scheduler, const QuorelContext& context,
                               double pollSeconds) {
    // The test comes first, so an open database costs no delay.
    while (!context.IsDbInitialized())
        co_await scheduler.Delay(pollSeconds, engine::TimeBase::Real);
}

}  // namespace game
