/*
 * Play replaces any running burst with a new one, and Simulate, called by Update each frame,
 * moves, shrinks or grows, recolours and finally removes its particles. The burst is over when the
 * list is empty.
 */
#include "engine/anim/ParticleBurst.h"

#include <algorithm>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"

namespace engine {

void ParticleBurst::Play() {
    particles_.clear();
    // The origin is read once, so particles in flight do not follow the object.
    const Vec2 origin = GetTransform().Position();
    for (int i = 0; i < settings_.count; ++i) {
        // A draw of 0.5 gives the set direction; a draw of 0 with the defaults gives 90 - 180 =
        // -90 degrees.
        const float angle =
            settings_.directionDegrees + (random_.NextFloat() - 0.5f) * settings_.spreadDegrees;
        const float speed = settings_.speed * (0.5f + random_.NextFloat() * 0.5f);
        Particle p;
        p.position = origin;
        p.velocity = Rotate(Vec2{speed, 0}, angle);
        p.size = settings_.startSize;
        p.color = settings_.startColor;
        particles_.push_back(p);
    }
}

void ParticleBurst::Simulate(float deltaTime) {
    for (Particle& p : particles_) {
        p.age += deltaTime;
        // The floor of 0 keeps a long frame from reversing the velocity.
        p.velocity = p.velocity * std::max(0.0f, 1 - settings_.drag * deltaTime);
        p.velocity.y += settings_.gravity * deltaTime;
        p.position += p.velocity * deltaTime;
        // With the defaults, age 0.6 of 1.2 gives t = 0.5 and size 18.
        const float t = std::min(1.0f, p.age / settings_.lifetime);
        p.size = settings_.startSize + (settings_.endSize - settings_.startSize) * t;
        p.color = Color::Lerp(settings_.startColor, settings_.endColor, t);
    }
    std::erase_if(particles_, [this](const Particle& p) { return p.age >= settings_.lifetime; });
}

void ParticleBurst::Update() { Simulate(static_cast<float>(GetRuntime().Time().deltaTime)); }

}  // namespace engine
