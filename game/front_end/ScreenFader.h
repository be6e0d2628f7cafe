#pragma once

#include <optional>
#include <string>

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"
#include "engine/tasks/Task.h"

namespace engine {
class Random;
class TaskScheduler;
}  // namespace engine

namespace game {

// Scene transitions behind the full-screen cover. Each call starts its own
// transition and returns at once; transitions are not serialised, so the
// later engine load wins.
class ScreenFader final : public engine::Component, public engine::Injectable {
public:
    static constexpr double kWaitAfterLoad = 0.5;
    static constexpr double kLoadingPageExtraMin = 0.7;
    static constexpr double kLoadingPageExtraMax = 1.7;

    // Cover, wait fadeTime whole seconds (else the cover's duration), load,
    // wait half a second, uncover.
    void GoToSceneWithoutLoading(std::string sceneName, std::optional<int> fadeTime);
    // The same with the loading page held over the load.
    void GoToSceneWithLoading(std::string sceneName);

protected:
    void Inject(engine::Resolver& resolver) override;

private:
    engine::Task<> WithoutLoading(std::string sceneName, std::optional<int> fadeTime);
    engine::Task<> WithLoading(std::string sceneName);

    // Engine services.
    engine::TaskScheduler* scheduler_ = nullptr;
    engine::Random* random_ = nullptr;
};

}  // namespace game
