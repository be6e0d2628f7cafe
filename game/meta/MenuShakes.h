#pragma once

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class Random;
class TaskScheduler;
class TweenManager;
}  // namespace engine

namespace game {

class TutManager;

// The main menu's tutorial button: shakes now and then to be noticed, and
// plays the menu's tutorial again when pressed.
class BtnPlayTutorial final : public engine::Component,
                              public engine::Injectable,
                              public engine::PointerClickHandler {
public:
    static constexpr double kFirstShake = 3;
    static constexpr double kRepeat = 7;
    static constexpr float kDuration = 1;
    static constexpr float kStrength = 15;
    static constexpr int kVibrato = 5;

    engine::Ref<engine::GameObject> toRotate;  // scene data

    void OnPointerClick(const engine::PointerEventData& data) override;

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;

private:
    engine::Task<> Shake();

    engine::Ref<TutManager> tutManager;           // application-wide
    engine::TaskScheduler* scheduler_ = nullptr;  // engine services
    engine::TweenManager* tweens_ = nullptr;
};

// A sign of the main menu that shakes at random moments.
class SignShake final : public engine::Component, public engine::Injectable {
public:
    static constexpr float kStrength = 20;
    static constexpr int kVibrato = 3;

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;

private:
    engine::Task<> Shake();

    engine::TaskScheduler* scheduler_ = nullptr;  // engine services
    engine::TweenManager* tweens_ = nullptr;
    engine::Random* random_ = nullptr;
};

}  // namespace game
