#pragma once

#include <optional>
#include <string>

#include "engine/anim/ParticleBurst.h"
#include "engine/di/Injectable.h"
#include "engine/runtime/Ref.h"
#include "engine/tasks/Task.h"
#include "game/core/ESfxKey.h"
#include "game/core/SingletonExistingMono.h"

namespace engine {
class TaskScheduler;
}

namespace game {

class SquirrelAnimationController;
class VexaSfx;

// The mascot's animations as timed runs over the animator layer. One run at a
// time: while IsPlaying, a new run is dropped, so reactions wait for the
// squirrel to be idle. Times are milliseconds.
class SquirrelAnimation : public SingletonExistingMono<SquirrelAnimation>,
                          public engine::Injectable {
public:
    static constexpr int kSadMs = 7582;
    static constexpr int kEffortMs = 5472;
    static constexpr int kFartMs = 2880;
    static constexpr int kLookingForWitnessMs = 9000;
    static constexpr int kResetMs = 1000;
    static constexpr float kVoiceVolume = 0.5f;

    void SetFartParticle(engine::ParticleBurst& particle) {
        fartParticle = engine::Ref<engine::ParticleBurst>(particle);
    }

    bool IsPlaying = false;

    engine::Task<> PlayImpl(std::string state, int animationTime, std::optional<ESfxKey> key,
                            bool reset, bool resetAfter);
    void Happy(int duration);
    void Angry(int time);
    void Bored(int animationTime);
    void Sad();
    // The comic scene: strain, fart, then look round for a witness.
    void Fart();
    // A spoken line over the talking pose; leaves IsPlaying alone.
    void Dialogue(ESfxKey dialogueKey, int duration);

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;

private:
    void Run(engine::Task<> task);
    engine::Task<> FartImpl();
    engine::Task<> DialogueImpl(ESfxKey dialogueKey, int duration);
    engine::Task<> WaitMs(int milliseconds);

    engine::Ref<engine::ParticleBurst> fartParticle;
    engine::Ref<SquirrelAnimationController> _animationController;
    VexaSfx* vexaSfx = nullptr;  // application-wide, lives for the run

    // Engine service.
    engine::TaskScheduler* scheduler_ = nullptr;
};

}  // namespace game
