#pragma once

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"
#include "engine/tasks/Task.h"

namespace engine {
class TaskScheduler;
}

namespace game {

class BannerAdShower;

// The victory popup of an offline level, word game or Sudoku: shown by
// activating its object; it counts the finished level for the ad pacing.
class PopupOfflineVictory : public engine::Component, public engine::Injectable {
public:
    static constexpr double kPacingDelaySeconds = 0.5;

    void Open();

protected:
    void Inject(engine::Resolver& resolver) override;

private:
    engine::Task<> CountForPacing();

    BannerAdShower* bannerAdShower = nullptr;  // application-wide, for the run

    // Engine service.
    engine::TaskScheduler* scheduler_ = nullptr;
};

}  // namespace game
