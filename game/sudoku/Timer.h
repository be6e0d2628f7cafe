#pragma once

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class TaskScheduler;
class Text;
}  // namespace engine

namespace game {

class SudokuLevelProgressRepository;

// The seconds of the running level: counted once a second, saved at every
// count and shown as a time span.
class Timer : public engine::Component, public engine::Injectable {
public:
    // Scene data: the time text.
    engine::Ref<engine::Text> Sync;

    int Counter = 0;
    bool shouldCount = false;

    // Counts while shouldCount holds: the first second at once, then one a second.
    // A new call replaces the loop that runs, so there is never more than one.
    engine::Task<> StartCounting();
    void DoSync();
    void Resume();
    void Stop() { shouldCount = false; }
    void SaveNow();

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;
    void OnDestroy() override { shouldCount = false; }

private:
    SudokuLevelProgressRepository* sudokuLevelProgressRepository = nullptr;  // for the run
    // Bumped by each StartCounting; a loop that sees another number stops.
    int loopGeneration_ = 0;

    // Engine service.
    engine::TaskScheduler* scheduler_ = nullptr;
};

}  // namespace game
