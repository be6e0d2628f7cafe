/*
 * Fetches the operators' messages when a scene outside the quiet list loads, and shows them one
 * after another in a single popup. Two flags guard this: fetching_ covers the time a request is
 * under way, and isShown stops later scenes once a fetch has succeeded. Without a network or after
 * a failed fetch isShown stays unset, so the next such scene tries again.
 */
#include "game/game_server/AdminMessages.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "engine/di/Resolver.h"
#include "engine/platform/Log.h"
#include "engine/platform/Reachability.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Runtime.h"
#include "engine/tasks/TaskScheduler.h"
#include "game/core/ImgAssetName.h"
#include "game/core/server/IGetAdminMessagesExternalService.h"
#include "game/front_end/PopupMessage.h"

namespace game {
namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

void AdminMessages::Inject(engine::Resolver& resolver) {
    getAdminMessagesExternalService_ = &resolver.Resolve<IGetAdminMessagesExternalService>();
    // Lazy, because the popup is needed only after a successful fetch.
    popupBigMessage_ = resolver.ResolveLazy<PopupBigMessage>();
    reachability_ = &resolver.Resolve<engine::Reachability>();
    scheduler_ = &resolver.Resolve<engine::TaskScheduler>();
}

void AdminMessages::Awake() {
    const engine::Ref<AdminMessages> self(this);
    // The hook holds this component weakly and does nothing once it is destroyed.
    GetRuntime().AddSceneLoadedHook([self](engine::Scene& scene) {
        if (!self)
            return;
        // The name is lowered before the search, so entries of kQuietScenes match only if they are
        // in lower case.
        const std::string name = Lower(scene.Name());
        if (std::find(kQuietScenes.begin(), kQuietScenes.end(), name) == kQuietScenes.end())
            self->Show().Forget();
    });
}

engine::Task<> AdminMessages::Show() {
    return ShowImp().BindTo(engine::Ref<engine::Object>(this));
}

engine::Task<> AdminMessages::ShowImp() {
    if (isShown || fetching_ || !reachability_->IsReachable())
        co_return;
    // Two shows that overlap would both fetch and show everything twice.
    fetching_ = true;
    std::vector<std::string> messages;
    try {
        auto fetch = getAdminMessagesExternalService_->Invoke();
        messages = co_await std::move(fetch);
    } catch (const engine::OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        // Cleared on failure too; otherwise every later show would return at the first check.
        fetching_ = false;
        engine::Log::Warning(std::string("The operators' messages wait for a later scene: ") +
                             error.what());
        co_return;
    }
    fetching_ = false;
    // Set before the first message opens, so a scene that loads while the player is reading does
    // not start a second round. An empty list counts as shown as well.
    isShown = true;
    PopupBigMessage& popup = popupBigMessage_.Get();
    const engine::Ref<PopupBigMessage> shown(popup);
    const auto open = [shown] { return shown && shown->IsOpened; };
    for (const std::string& message : messages) {
        auto show = popup.Show(message, std::string(ImgAssetName::SUPPORT));
        co_await std::move(show);
        // One popup serves all messages, so the next waits until this one is closed. Real time
        // keeps the polling independent of the game's clock.
        while (open())
            co_await scheduler_->Delay(kPollSeconds, engine::TimeBase::Real);
    }
}

}  // namespace game
