/*
 * Plays one looping track through an AudioSource that Awake adds to this object. Play starts
 * PlayImp and returns at once; PlayImp loads the clip, remembers it in currentClip_ and only then
 * touches the source, so the previous track goes on during the load and also when the load fails.
 * Restart reuses the remembered clip without loading. The volume is shared by all instances and
 * kept in the preferences.
 */
#include "game/front_end/VexaMusic.h"

#include <algorithm>
#include <cctype>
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
#include "engine/tasks/TaskScheduler.h"
#include "game/core/VexaAddressables.h"

namespace game {

void VexaMusic::Inject(engine::Resolver& resolver) {
    audio_ = &resolver.Resolve<engine::AudioSystem>();
    prefs_ = &resolver.Resolve<engine::PlayerPrefs>();
}

void VexaMusic::Awake() {
    audioSource_ = &GetGameObject().AddComponent<engine::AudioSource>();
    audioSource_->SetLoop(true);
    audioSource_->SetVolume(Volume());
    Volume() = prefs_->GetFloat(volumePrefKey, 1.0f);
}

void VexaMusic::Play(std::string musicName) {
    PlayImp(std::move(musicName)).BindTo(engine::Ref<engine::Object>(this)).Forget();
}

engine::Task<> VexaMusic::PlayImp(std::string musicName) {
    std::string key = musicName;
    // The cast to unsigned char matters, as tolower is undefined for negative char values.
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::shared_ptr<engine::AudioClip> clip;
    try {
        auto load = VexaAddressables::LoadUnique<engine::AudioAsset>(key, {});
        const std::shared_ptr<const engine::AudioAsset> asset = co_await std::move(load);
        clip = audio_->Load(asset->file.string(), key);
    } catch (const engine::OperationCanceledException&) {
        // Cancellation passes through, so an abandoned load is not reported as missing music.
        throw;
    } catch (const std::exception&) {
        // Reported below, as for a clip that cannot be read.
    }
    if (!clip) {
        engine::Log::Warning("VexaMusic: Could not find music '" + musicName +
                             "' in Resources/Music/");
        co_return;
    }
    currentClip_ = clip;
    audioSource_->SetClip(clip);
    // With a shared volume of 0.8 the menu clip plays at 0.4 and the others at 0.8.
    audioSource_->SetVolume(clip->name == kHalfVolumeClip ? Volume() * 0.5f : Volume());
    audioSource_->Play();
}

void VexaMusic::Stop() {
    if (IsPlaying())
        audioSource_->Stop();
}

bool VexaMusic::IsPlaying() const {
    return audioSource_ != nullptr && audioSource_->IsPlaying();
}

void VexaMusic::Restart() {
    // The clip is set only after a successful load, so a first track that is still loading or has
    // failed leaves nothing to restart.
    if (!currentClip_)
        return;
    audioSource_->Stop();
    audioSource_->Play();
}

void VexaMusic::SetVolume(float volume) {
    Volume() = std::clamp(volume, 0.0f, 1.0f);
    if (audioSource_ != nullptr)
        audioSource_->SetVolume(Volume());
    prefs_->SetFloat(volumePrefKey, volume);
}

}  // namespace game
