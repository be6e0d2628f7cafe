#pragma once

#include <cstdint>
#include <vector>

#include "engine/platform/Math.h"
#include "engine/platform/Random.h"
#include "engine/runtime/Component.h"

namespace engine {

// A one-shot burst of simple particles (puffs, sparkles): each flies out from
// the object's position, slows under drag, falls under gravity and fades.
// A renderer reads Particles() to draw them.
class ParticleBurst : public Component {
public:
    struct Settings {
        int count = 12;
        float lifetime = 1.2f;
        float speed = 220;
        float spreadDegrees = 360;
        float directionDegrees = 90;
        float gravity = -60;
        float drag = 1.5f;
        float startSize = 28;
        float endSize = 8;
        Color startColor = Color::White();
        Color endColor = {1, 1, 1, 0};
    };

    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float size = 0;
        Color color;
    };

    void SetSettings(const Settings& settings) { settings_ = settings; }
    void SetSeed(std::uint32_t seed) { random_.Seed(seed); }
    void Play();
    void Stop() { particles_.clear(); }
    bool IsPlaying() const { return !particles_.empty(); }
    const std::vector<Particle>& Particles() const { return particles_; }
    const Settings& GetSettings() const { return settings_; }

    void Simulate(float deltaTime);

protected:
    void Update() override;

private:
    Settings settings_;
    std::vector<Particle> particles_;
    Random random_{0x1234567u};
};

}  // namespace engine
