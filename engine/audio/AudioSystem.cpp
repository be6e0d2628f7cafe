/*
 * Plays clips through SDL_mixer, or imitates playing when no device is open. The constructor
 * settles which of the two applies, and deviceOpen_ then steers loading and playback. Load gives a
 * clip its length and, with a device, its samples; the play calls record each request before they
 * try for a channel. Looping voices are reached through voiceChannels_, which maps the caller's id
 * to a mixer channel.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

// The number of sounds that can be heard at once; when all channels are busy, a further play
// request gets -1 and is not heard.
constexpr int kChannels = 32;

// Maps 0 to 1 onto the mixer's 0 to 128, clamping first. Adding 0.5 rounds to nearest: 0.7 gives
// 89.6, then 90.1, so 90 rather than 89.
int MixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

// Length of a WAV file without an open device.
float WavLength(const std::string& path) {
    SDL_AudioSpec wav;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    // -1 marks an unreadable file, which Load treats as a failure; a length of 0 is accepted.
    if (SDL_LoadWAV(path.c_str(), &wav, &buffer, &bytes) == nullptr) return -1;
    SDL_FreeWAV(buffer);
    const int frameBytes = SDL_AUDIO_BITSIZE(wav.format) / 8 * wav.channels;
    // For example, 176400 bytes of 16-bit stereo at 44100 Hz are 4 bytes a frame, so 44100 frames
    // or 1 second.
    return frameBytes > 0 && wav.freq > 0 ? static_cast<float>(bytes) / frameBytes / wav.freq : 0;
}

}  // namespace

AudioSystem& AudioSystem::Install(Runtime& runtime, bool openDevice) {
    return runtime.Services().Add(std::make_shared<AudioSystem>(openDevice));
}

AudioSystem::AudioSystem(bool openDevice) {
    if (!openDevice) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("Audio: no sound device (") + SDL_GetError() + "); playing silently");
        return;
    }
    audioSubsystem_ = true;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // SDL's audio stays up until the end: shutting it down here can block
        // the start for a tenth of a second.
        Log::Warning(std::string("Audio: cannot open the mixer (") + Mix_GetError() + "); playing silently");
        return;
    }
    Mix_AllocateChannels(kChannels);
    deviceOpen_ = true;
}

AudioSystem::~AudioSystem() {
    if (deviceOpen_) {
        Mix_HaltChannel(-1);
        cache_.clear();  // chunks must go before the mixer closes
        Mix_CloseAudio();
    }
    // Tested apart from deviceOpen_, because SDL's audio may be up although the mixer failed to
    // open.
    if (audioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<AudioClip> AudioSystem::Load(const std::string& path, const std::string& name) {
    // The path alone is the key, so a cached clip keeps the name given at its first load. Failed
    // loads are not cached and are tried again.
    if (const auto it = cache_.find(path); it != cache_.end()) return it->second;
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->path = path;
    if (deviceOpen_) {
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (chunk == nullptr) {
            Log::Error("Audio: cannot load '" + path + "': " + Mix_GetError());
            return nullptr;
        }
        int frequency = 44100;
        Uint16 format = MIX_DEFAULT_FORMAT;
        int channels = 2;
        // Mix_LoadWAV converts the samples to the mixer's output format, so the length must be
        // worked out from that format and not from the file's own.
        Mix_QuerySpec(&frequency, &format, &channels);
        const int frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
        clip->length = static_cast<float>(chunk->alen) / frameBytes / frequency;
        // The deleter restores the type that shared_ptr<void> hides, so the chunk is freed by the
        // mixer with the last owner.
        clip->samples = std::shared_ptr<void>(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
    } else {
        clip->length = WavLength(path);
        if (clip->length < 0) {
            Log::Error("Audio: cannot load '" + path + "': " + SDL_GetError());
            return nullptr;
        }
    }
    cache_[path] = clip;
    return clip;
}

void AudioSystem::PlayOneShot(const AudioClip& clip, float volume) {
    // Recorded with or without a device, and with the volume as requested, before clamping.
    history_.push_back({clip.name, volume, false});
    if (!deviceOpen_ || !clip.samples) return;
    const int channel = Mix_PlayChannel(-1, static_cast<Mix_Chunk*>(clip.samples.get()), 0);
    // Set after starting, because only Mix_PlayChannel tells which free channel it chose.
    if (channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

int AudioSystem::PlayLooping(const AudioClip& clip, float volume) {
    history_.push_back({clip.name, volume, true});
    // An id is issued even when no channel is obtained, so the caller can handle the voice the
    // same way either way.
    const int voice = nextVoice_++;
    int channel = -1;
    if (deviceOpen_ && clip.samples) {
        // The last -1 repeats the clip until it is halted; the first asks for any free channel.
        channel = Mix_PlayChannel(-1, static_cast<Mix_Chunk*>(clip.samples.get()), -1);
        if (channel >= 0) Mix_Volume(channel, MixerVolume(volume));
    }
    voiceChannels_[voice] = channel;
    return voice;
}

void AudioSystem::SetVoiceVolume(int voice, float volume) {
    const auto it = voiceChannels_.find(voice);
    if (it != voiceChannels_.end() && it->second >= 0) Mix_Volume(it->second, MixerVolume(volume));
}

void AudioSystem::StopVoice(int voice) {
    const auto it = voiceChannels_.find(voice);
    if (it == voiceChannels_.end()) return;
    if (it->second >= 0) Mix_HaltChannel(it->second);
    // Forgetting the id matters because the mixer can give the freed channel to another sound,
    // which a stale id would then alter.
    voiceChannels_.erase(it);
}

bool AudioSystem::IsVoicePlaying(int voice) const {
    const auto it = voiceChannels_.find(voice);
    if (it == voiceChannels_.end()) return false;
    // A voice without a channel counts as playing until StopVoice removes it, as an endless loop
    // would.
    return it->second < 0 || Mix_Playing(it->second) != 0;
}

}  // namespace engine
