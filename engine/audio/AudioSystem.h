#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Runtime;

// A decoded sound. `name` is the asset's own name ("menu", "Click").
struct AudioClip {
    std::string name;
    std::string path;
    float length = 0;  // seconds
    std::shared_ptr<void> samples;  // the backend's handle; empty when silent
};

// One play request, as the silent backend records it for tests.
struct PlayRecord {
    std::string clip;
    float volume = 1;
    bool loop = false;
};

// Plays clips: overlapping one-shots, and looping voices whose volume can
// change while they play. With no audio device (or headless) it stays silent
// but keeps the same behaviour, so the game cannot tell.
class AudioSystem {
public:
    // Opens the sound device when asked; falls back to silence when there is none.
    static AudioSystem& Install(Runtime& runtime, bool openDevice);
    explicit AudioSystem(bool openDevice);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    bool IsSilent() const { return !deviceOpen_; }

    // Cached by path; empty when the file cannot be read.
    std::shared_ptr<AudioClip> Load(const std::string& path, const std::string& name);

    void PlayOneShot(const AudioClip& clip, float volume);
    // Returns a voice id for the calls below.
    int PlayLooping(const AudioClip& clip, float volume);
    void SetVoiceVolume(int voice, float volume);
    void StopVoice(int voice);
    bool IsVoicePlaying(int voice) const;

    const std::vector<PlayRecord>& History() const { return history_; }

private:
    bool deviceOpen_ = false;
    bool audioSubsystem_ = false;  // SDL's audio was started, whether or not the mixer opened
    std::map<std::string, std::shared_ptr<AudioClip>> cache_;
    std::map<int, int> voiceChannels_;  // voice id -> mixer channel, or -1 when silent
    int nextVoice_ = 1;
    std::vector<PlayRecord> history_;
};

}  // namespace engine
