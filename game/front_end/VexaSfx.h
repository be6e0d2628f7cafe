#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"
#include "engine/tasks/Task.h"
#include "game/core/ESfxKey.h"

namespace engine {
class AudioSource;
class AudioSystem;
class PlayerPrefs;
}  // namespace engine

namespace game {

// Plays the game's short sound effects once each; effects overlap freely.
class VexaSfx final : public engine::Component, public engine::Injectable {
public:
    static constexpr std::string_view PREF_KEY_FOR_VOLUME = "VexaSfx_volume";

    // The clip whose key is the member's name.
    void Play(ESfxKey key, std::optional<float> volume = std::nullopt);
    // The clip with this key and the label "sfx", loaded first; nobody waits.
    // A key that matches no single clip plays nothing.
    void Play(std::string key, std::optional<float> volume = std::nullopt);
    float Volume() const;
    // Sets the effects' volume and stores it.
    void SetVolume(float volume);

protected:
    void Inject(engine::Resolver& resolver) override;
    void Awake() override;

private:
    engine::Task<> PlayImp(std::string key, std::optional<float> volume);

    engine::AudioSource* player_ = nullptr;  // on this object
    engine::AudioSystem* audio_ = nullptr;   // engine services, for the run
    engine::PlayerPrefs* prefs_ = nullptr;
};

}  // namespace game
