/*
 * Fills the opponent's panel and moves its progress bar. Start picks one source of counts, the
 * bot's timed loop or the relay's callback, and both go through the main-thread dispatcher to
 * ApplyOpponentProgress. That hands the count to the match's counter, which may declare the
 * defeat, and redraws the bar only if the count was accepted. The bot's loop learns of the match's
 * end from the done manager.
 */
#include "game/online_match/Opponent.h"

#include <string>
#include <utility>

#include "engine/di/Resolver.h"
#include "engine/platform/Random.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/MainThreadDispatcher.h"
#include "game/core/server/RegisterToProgressEvent.h"
#include "game/economy/SpriteLoader.h"
#include "game/online_match/BotManager.h"
#include "game/online_match/OnlineGamePlayDoneManager.h"
#include "game/online_match/OnlineLevelLoader.h"
#include "game/online_match/OnlinePlayerCorrectCounter.h"
#include "game/persistence/OnlineGameRepository.h"

namespace game {

void Opponent::Inject(engine::Resolver& resolver) {
    onlineLevelLoader = resolver.ResolveLazy<OnlineLevelLoader>();
    onlinePlayerCorrectCounter = resolver.ResolveLazy<OnlinePlayerCorrectCounter>();
    onlineGamePlayDoneManager = resolver.ResolveLazy<OnlineGamePlayDoneManager>();
    onlineGameRepository = &resolver.Resolve<OnlineGameRepository>();
    registerToProgressEvent = &resolver.Resolve<RegisterToProgressEvent>();
    mainThreadDispatcher = &resolver.Resolve<MainThreadDispatcher>();
    botManager = &resolver.Resolve<BotManager>();
    scheduler_ = &resolver.Resolve<engine::TaskScheduler>();
    random_ = &resolver.Resolve<engine::Random>();
}

void Opponent::Start() {
    if (botManager->IsPlayWithBot) {
        // Bound to this panel, because the loop uses the panel's members after every wait.
        AddBotProgress().BindTo(engine::Ref<engine::Object>(this)).Forget();
    } else {
        // Called off the main thread, and possibly after this panel is gone: it
        // touches only the dispatcher, which lives for the run, and a weak handle.
        MainThreadDispatcher* dispatcher = mainThreadDispatcher;
        const engine::Ref<Opponent> self(this);
        registerToProgressEvent->Invoke([dispatcher, self](int progress) {
            dispatcher->Enqueue([self, progress] {
                // Looked up when the queued call runs, not when it is queued, so a count for a
                // panel destroyed in between is dropped.
                if (Opponent* panel = self.Get())
                    panel->ApplyOpponentProgress(progress);
            });
        });
    }
    if (_name)
        _name->SetText(onlineGameRepository->DisplayName);
    LoadAvatar(onlineGameRepository->Avatar).BindTo(engine::Ref<engine::Object>(this)).Forget();
}

void Opponent::AddOpponentProgress(int progress) {
    const engine::Ref<Opponent> self(this);
    mainThreadDispatcher->Enqueue([self, progress] {
        if (Opponent* panel = self.Get())
            panel->ApplyOpponentProgress(progress);
    });
}

// Main thread only. With 8 answers, a count of 6 puts the bar at 0.75, a later 4 is refused and
// leaves it there, and 11 is clamped to 8, which fills the bar and makes the counter declare the
// defeat.
void Opponent::ApplyOpponentProgress(int progress) {
    OnlinePlayerCorrectCounter& counter = onlinePlayerCorrectCounter.Get();
    if (!counter.SetOpponentProgression(progress))
        return;
    if (engine::Slider* slider = opponentProgressSlider.Get())
        slider->SetNormalizedValue(counter.Opponent().Fraction());
}

int Opponent::AnswerCount() {
    return static_cast<int>(onlineLevelLoader.Get().GetGameLevelStructure().answers.size());
}

engine::Task<> Opponent::AddBotProgress() {
    int progress = 0;
    const int answers = AnswerCount();
    while (progress < answers && !onlineGamePlayDoneManager.Get().IsEnded()) {
        // The end of the range is excluded, so each wait is 7 to 24 seconds of scaled time. A
        // level of 10 answers takes the bot between 70 and 240 seconds.
        co_await scheduler_->Delay(random_->NextInt(kBotStepFrom, kBotStepEnd),
                                   engine::TimeBase::Scaled);
        // The player may have won (or left) during the wait.
        if (onlineGamePlayDoneManager.Get().IsEnded())
            co_return;
        ++progress;
        // Sends the running total, not a step of one: the counter takes absolute counts and
        // ignores one it has already reached.
        AddOpponentProgress(progress);
    }
}

// The sku is taken by value because the coroutine can outlast the caller's string. The image is
// looked up after the load, as it may have gone meanwhile, and an invalid sprite leaves the
// current picture alone.
engine::Task<> Opponent::LoadAvatar(std::string sku) {
    engine::Sprite sprite = co_await SpriteLoader::LoadAvatar(std::move(sku), false);
    if (engine::Image* image = avatar.Get(); image != nullptr && sprite.IsValid())
        image->SetSprite(std::move(sprite));
}

}  // namespace game
