/*
 * Three widgets load the sprite of the avatar in use and put it on a picture, differing in when
 * they draw and which sprite they ask for. Each keeps its running draw in drawing_ and drops it on
 * destruction. Since loading suspends the coroutine, the target is tested again after the wait,
 * when it may be gone.
 */
#include "game/economy/AvatarWidgets.h"

#include <utility>

#include "engine/di/Resolver.h"
#include "engine/runtime/GameObject.h"
#include "engine/scene_view/SpriteRenderer.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Image.h"
#include "game/core/Observer/VexaObserver.h"
#include "game/core/ObserverKey.h"
#include "game/economy/AvatarRepository.h"
#include "game/economy/SpriteLoader.h"

namespace game {

void UiSyncAvatar::Inject(engine::Resolver& resolver) {
    avatarRepository = &resolver.Resolve<AvatarRepository>();
}

void UiSyncAvatar::Start() {
    Redraw();
    Observer::VexaObserver::Listen(ObserverKey::OnUpdateAvatar,
                                   EventHandler(*this, &UiSyncAvatar::Redraw));
}

void UiSyncAvatar::OnDestroy() {
    // The handler is built from the same object and method as in Start, so it names the
    // registration made there.
    Observer::VexaObserver::Neglect(ObserverKey::OnUpdateAvatar,
                                    EventHandler(*this, &UiSyncAvatar::Redraw));
    drawing_ = {};
}

void UiSyncAvatar::Redraw() {
    // Storing the new task replaces the previous draw, so the widget holds one at a time.
    drawing_ = Draw();
}

engine::Task<> UiSyncAvatar::Draw() {
    // The second argument picks the sprite: false for the face, true for the full body.
    auto load = SpriteLoader::LoadAvatar(avatarRepository->OwnedAvatar(), false);
    engine::Sprite sprite = co_await std::move(load);
    if (Avatar)
        Avatar->SetSprite(std::move(sprite));
}

void UiSyncAvatarFullBody::Inject(engine::Resolver& resolver) {
    avatarRepository = &resolver.Resolve<AvatarRepository>();
    scheduler_ = &resolver.Resolve<engine::TaskScheduler>();
}

// There is no listener for avatar changes here; a new choice is picked up at the next enabling.
void UiSyncAvatarFullBody::OnEnable() {
    drawing_ = Draw();
}

engine::Task<> UiSyncAvatarFullBody::Draw() {
    if (!Avatar)
        co_return;
    // Hidden before the load starts, so the previous picture does not show while the new one is on
    // its way.
    Avatar->GetGameObject().SetActive(false);
    auto load = SpriteLoader::LoadAvatar(avatarRepository->OwnedAvatar(), true);
    engine::Sprite sprite = co_await std::move(load);
    if (!Avatar)
        co_return;
    Avatar->SetSprite(std::move(sprite));
    co_await scheduler_->NextFrame();
    if (Avatar)
        Avatar->GetGameObject().SetActive(true);
}

void UiSyncFullBodyAvatar::Inject(engine::Resolver& resolver) {
    avatarRepository = &resolver.Resolve<AvatarRepository>();
}

void UiSyncFullBodyAvatar::Start() {
    drawing_ = Draw();
}

engine::Task<> UiSyncFullBodyAvatar::Draw() {
    auto load = SpriteLoader::LoadAvatar(avatarRepository->OwnedAvatar(), true);
    engine::Sprite sprite = co_await std::move(load);
    if (CharacterSpriteRenderer)
        CharacterSpriteRenderer->SetSprite(std::move(sprite));
}

}  // namespace game
