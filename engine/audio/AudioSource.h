#pragma once

#include <memory>

#include "engine/audio/AudioSystem.h"
#include "engine/runtime/Component.h"

namespace engine {

// A sound emitter on an object: its own clip and volume, optionally looping
// (music), plus fire-and-forget one-shots scaled by its volume.
class AudioSource : public Component {
public:
    void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool Loop() const { return loop_; }
    float Volume() const { return volume_; }
    void SetVolume(float volume);

    // Starts the source's clip from its beginning, stopping what it played.
    void Play();
    void Stop();
    bool IsPlaying() const;
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1);

protected:
    void OnDestroy() override { Stop(); }

private:
    AudioSystem* System() const;

    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1;
    int voice_ = 0;
};

}  // namespace engine
