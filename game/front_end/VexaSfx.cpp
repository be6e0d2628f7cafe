/*
 * Plays effects as one-shots on a single AudioSource that Awake adds. Both Play overloads end in
 * PlayImp, which loads the asset by key and label, has the audio system make a clip of it and
 * plays that. The source itself holds the current volume; SetVolume changes it and the stored
 * preference together.
 */
#include "game/front_end/VexaSfx.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/di/Resolver.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "game/core/AddressableLables.h"
#include "game/core/VexaAddressables.h"

namespace game {

void VexaSfx::Inject(engine::Resolver& resolver) {
    audio_ = &resolver.Resolve<engine::AudioSystem>();
    prefs_ = &resolver.Resolve<engine::PlayerPrefs>();
}

void VexaSfx::Awake() {
    // The object keeps its own name: this component shares the container's
    // root, which is found by that name.
    player_ = &GetGameObject().AddComponent<engine::AudioSource>();
    // With no stored value the source keeps the volume it was created with.
    if (prefs_->HasKey(PREF_KEY_FOR_VOLUME))
        player_->SetVolume(prefs_->GetFloat(PREF_KEY_FOR_VOLUME));
}

void VexaSfx::Play(ESfxKey key, std::optional<float> volume) {
    Play(std::string(ToString(key)), volume);
}

void VexaSfx::Play(std::string key, std::optional<float> volume) {
    PlayImp(std::move(key), volume).BindTo(engine::Ref<engine::Object>(this)).Forget();
}

engine::Task<> VexaSfx::PlayImp(std::string key, std::optional<float> volume) {
    std::vector<std::string> labels{std::string(AddressableLables::SFX)};
    auto load = VexaAddressables::LoadUnique<engine::AudioAsset>(key, std::move(labels));
    const std::shared_ptr<const engine::AudioAsset> asset = co_await std::move(load);
    const std::shared_ptr<engine::AudioClip> clip = audio_->Load(asset->file.string(), key);
    if (!clip) {
        engine::Log::Warning("VexaSfx: the clip '" + key + "' could not be read");
        co_return;
    }
    // A given volume goes along with this one shot; the source's own volume is not changed here.
    if (volume)
        player_->PlayOneShot(*clip, *volume);
    else
        player_->PlayOneShot(*clip);
}

float VexaSfx::Volume() const {
    // Before Awake there is no source and the answer is 1, so a caller that asks early sees the
    // effects as on.
    return player_ != nullptr ? player_->Volume() : 1.0f;
}

void VexaSfx::SetVolume(float volume) {
    // Before Awake the value goes to the preferences alone, and Awake picks it up from there.
    if (player_ != nullptr)
        player_->SetVolume(volume);
    prefs_->SetFloat(PREF_KEY_FOR_VOLUME, volume);
}

}  // namespace game
