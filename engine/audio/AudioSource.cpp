/*
 * Plays a component's clip through the AudioSystem, which is looked up on each call, so without
 * one the calls do nothing. voice_ links the two: it holds the id of the current looping voice, or
 * 0 for none, a value the system never hands out because its ids start at 1.
 */
#include "engine/audio/AudioSource.h"

#include "engine/runtime/Runtime.h"

namespace engine {

AudioSystem* AudioSource::System() const { return GetRuntime().Services().TryGet<AudioSystem>(); }

void AudioSource::SetVolume(float volume) {
    volume_ = volume;
    if (AudioSystem* system = System(); system != nullptr && voice_ != 0) system->SetVoiceVolume(voice_, volume);
}

void AudioSource::Play() {
    AudioSystem* system = System();
    if (system == nullptr || !clip_) return;
    // Must come before voice_ is overwritten, or the old loop would play on with no id left to
    // stop it.
    Stop();
    if (loop_) {
        voice_ = system->PlayLooping(*clip_, volume_);
    } else {
        system->PlayOneShot(*clip_, volume_);
    }
}

void AudioSource::Stop() {
    AudioSystem* system = System();
    if (system != nullptr && voice_ != 0) system->StopVoice(voice_);
    voice_ = 0;
}

bool AudioSource::IsPlaying() const {
    const AudioSystem* system = System();
    return system != nullptr && voice_ != 0 && system->IsVoicePlaying(voice_);
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    if (AudioSystem* system = System()) system->PlayOneShot(clip, volume_ * volumeScale);
}

}  // namespace engine
