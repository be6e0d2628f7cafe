#pragma once

#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"

namespace game {

class VexaMusic;

// Switches between the menu music and the gameplay music as scenes change.
class MusicHandler final : public engine::Component, public engine::Injectable {
public:
    // Shared by every instance; the menu music plays when the program starts.
    static inline bool isMenu = true;

    // With the name of the scene that just became active.
    void OnActiveSceneChanged(std::string_view sceneName);

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;

private:
    VexaMusic* vexaMusic_ = nullptr;  // same root, lives for the run
};

}  // namespace game
