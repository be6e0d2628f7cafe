/*
 * Runs scene changes as coroutines that cover the screen, load and uncover again. The two public
 * methods start a coroutine and let it go, and the coroutines take their timing from the scheduler
 * and the length of FadingEffect. Inject must come first, as both coroutines use the scheduler.
 */
#include "game/front_end/ScreenFader.h"

#include <utility>

#include "engine/di/Resolver.h"
#include "engine/platform/Random.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Runtime.h"
#include "engine/tasks/TaskScheduler.h"
#include "game/front_end/FadingEffect.h"
#include "game/front_end/LoadingPageManager.h"

namespace game {
namespace {

void TurnLoadingPage(bool on) {
    LoadingPageManager* page = LoadingPageManager::Ins();
    // A missing loading page is no error: the transition goes on with the cover alone.
    if (page == nullptr)
        return;
    if (on)
        page->TurnOn();
    else
        page->TurnOff();
}

}  // namespace

void ScreenFader::Inject(engine::Resolver& resolver) {
    scheduler_ = &resolver.Resolve<engine::TaskScheduler>();
    random_ = &resolver.Resolve<engine::Random>();
}

void ScreenFader::GoToSceneWithoutLoading(std::string sceneName, std::optional<int> fadeTime) {
    WithoutLoading(std::move(sceneName), fadeTime)
        .BindTo(engine::Ref<engine::Object>(this))
        .Forget();
}

void ScreenFader::GoToSceneWithLoading(std::string sceneName) {
    WithLoading(std::move(sceneName)).BindTo(engine::Ref<engine::Object>(this)).Forget();
}

// The name is taken by value because the coroutine still needs it after the first wait, when the
// caller's string may be gone.
engine::Task<> ScreenFader::WithoutLoading(std::string sceneName, std::optional<int> fadeTime) {
    FadingEffect::FadeOut();
    // A given fadeTime of 0 counts as given and means no wait. The value changes only this wait,
    // as FadeOut is not told of it.
    co_await scheduler_->Delay(fadeTime ? double(*fadeTime) : double(FadingEffect::GetDuration()));
    GetRuntime().LoadScene(sceneName);
    co_await scheduler_->Delay(kWaitAfterLoad);
    FadingEffect::FadeIn();
}

engine::Task<> ScreenFader::WithLoading(std::string sceneName) {
    FadingEffect::FadeOut();
    co_await scheduler_->Delay(FadingEffect::GetDuration());
    TurnLoadingPage(true);
    GetRuntime().LoadScene(sceneName);
    FadingEffect::FadeIn();
    // The random share stretches the page's stay between the two limits: a draw of 0.5 gives 0.7 +
    // 1.0 * 0.5 = 1.2 seconds.
    const double extra = kLoadingPageExtraMin +
                         (kLoadingPageExtraMax - kLoadingPageExtraMin) * random_->NextDouble();
    co_await scheduler_->Delay(FadingEffect::GetDuration() + extra);
    // The second cover hides the moment the loading page is taken away.
    FadingEffect::FadeOut();
    co_await scheduler_->Delay(FadingEffect::GetDuration());
    TurnLoadingPage(false);
    FadingEffect::FadeIn();
}

}  // namespace game
