#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/RunState.h"
#include "engine/tasks/Task.h"
#include "game/core/GameRuntime.h"

namespace engine {
class AudioSource;
class AudioSystem;
class PlayerPrefs;
struct AudioClip;
}  // namespace engine

namespace game {

// Loops one music track at a time.
class VexaMusic final : public engine::Component, public engine::Injectable {
public:
    static constexpr std::string_view volumePrefKey = "music-volume";
    // The menu track is mixed louder than the rest, so it plays at half volume.
    static constexpr std::string_view kHalfVolumeClip = "menu";

    // Shared by every instance; 1 when the program starts.
    static float& Volume() { return GameRuntime::State().Get<VolumeSlot>().value; }

    // The clip whose key is the name in lower case; nobody waits.
    void Play(std::string musicName);
    void Stop();
    bool IsPlaying() const;
    // The current track again from its start; nothing before the first Play.
    void Restart();
    // Volume becomes the value clamped to 0..1; the value is stored as given.
    void SetVolume(float volume);

protected:
    void Inject(engine::Resolver& resolver) override;
    void Awake() override;

private:
    engine::Task<> PlayImp(std::string musicName);

    engine::AudioSource* audioSource_ = nullptr;  // on this object
    std::shared_ptr<engine::AudioClip> currentClip_;
    engine::AudioSystem* audio_ = nullptr;  // engine services, for the run
    engine::PlayerPrefs* prefs_ = nullptr;

    // For the run (GameRuntime), so each runtime starts afresh.
    struct VolumeSlot {
        float value = 1;
    };
};

}  // namespace game
