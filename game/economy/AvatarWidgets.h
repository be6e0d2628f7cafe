#pragma once

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class Image;
class SpriteRenderer;
class TaskScheduler;
}  // namespace engine

namespace game {

class AvatarRepository;

// The player's own avatar on screen; the picture is scene data. A player who has not
// chosen one yet is shown the default avatar.

// The face, drawn when the widget starts and again on every "OnUpdateAvatar".
class UiSyncAvatar final : public engine::Component, public engine::Injectable {
public:
    engine::Ref<engine::Image> Avatar;

    void Redraw();

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Task<> Draw();

    const AvatarRepository* avatarRepository = nullptr;  // application-wide, lives for the run
    engine::Task<> drawing_;
};

// The full body, drawn each time the widget is enabled: the picture's object is hidden
// until a frame after the sprite is set, so it is an object of its own (a child).
class UiSyncAvatarFullBody final : public engine::Component, public engine::Injectable {
public:
    engine::Ref<engine::Image> Avatar;

protected:
    void Inject(engine::Resolver& resolver) override;
    void OnEnable() override;
    void OnDestroy() override { drawing_ = {}; }

private:
    engine::Task<> Draw();

    const AvatarRepository* avatarRepository = nullptr;
    engine::TaskScheduler* scheduler_ = nullptr;  // engine service
    engine::Task<> drawing_;
};

// The full body on a world-space sprite, drawn once when the widget starts.
class UiSyncFullBodyAvatar final : public engine::Component, public engine::Injectable {
public:
    engine::Ref<engine::SpriteRenderer> CharacterSpriteRenderer;

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;
    void OnDestroy() override { drawing_ = {}; }

private:
    engine::Task<> Draw();

    const AvatarRepository* avatarRepository = nullptr;
    engine::Task<> drawing_;
};

}  // namespace game
