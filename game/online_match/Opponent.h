#pragma once

#include <string>

#include "engine/di/Injectable.h"
#include "engine/di/Lazy.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class Image;
class Random;
class Slider;
class TaskScheduler;
class Text;
}  // namespace engine

namespace game {

class BotManager;
class MainThreadDispatcher;
class OnlineGamePlayDoneManager;
class OnlineGameRepository;
class OnlineLevelLoader;
class OnlinePlayerCorrectCounter;
class RegisterToProgressEvent;

// The opponent's panel: name, face and progress bar. A human opponent's count
// comes from the relay; a bot's from its schedule here.
class Opponent : public engine::Component, public engine::Injectable {
public:
    // A bot's answers come this many seconds apart, the end not included.
    static constexpr int kBotStepFrom = 7;
    static constexpr int kBotStepEnd = 25;

    // Scene data.
    engine::Ref<engine::Image> avatar;
    engine::Ref<engine::Text> _name;
    engine::Ref<engine::Slider> opponentProgressSlider;

    // From any thread: the update runs on the main thread, on the next frame.
    void AddOpponentProgress(int progress);

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;

private:
    // The bot's schedule: one answer after each wait, until it has them all or
    // the match has ended.
    engine::Task<> AddBotProgress();
    engine::Task<> LoadAvatar(std::string sku);
    void ApplyOpponentProgress(int progress);
    int AnswerCount();

    // The scene's.
    engine::Lazy<OnlineLevelLoader> onlineLevelLoader;
    engine::Lazy<OnlinePlayerCorrectCounter> onlinePlayerCorrectCounter;
    engine::Lazy<OnlineGamePlayDoneManager> onlineGamePlayDoneManager;
    // Application-wide, alive for the run.
    OnlineGameRepository* onlineGameRepository = nullptr;
    RegisterToProgressEvent* registerToProgressEvent = nullptr;
    MainThreadDispatcher* mainThreadDispatcher = nullptr;
    BotManager* botManager = nullptr;
    engine::TaskScheduler* scheduler_ = nullptr;
    engine::Random* random_ = nullptr;
};

}  // namespace game
