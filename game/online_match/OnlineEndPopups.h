#pragma once

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace engine {
class Text;
}

namespace game {

class VexaMusic;
class VexaSfx;

// The victory panel of an online match, shown by activating its object.
class PopupOnlineVictory : public engine::Component, public engine::Injectable {
public:
    engine::Ref<engine::Text> _motivationalQuote;  // scene data

    void Open();

protected:
    void Inject(engine::Resolver& resolver) override;

private:
    // Application-wide, alive for the run.
    VexaSfx* vexaSfx = nullptr;
    VexaMusic* vexaMusic = nullptr;
};

// The defeat panel of an online match, shown by activating its object.
class PopupOnlineDefeat : public engine::Component, public engine::Injectable {
public:
    void Open();

protected:
    void Inject(engine::Resolver& resolver) override;

private:
    VexaSfx* vexaSfx = nullptr;  // application-wide
};

}  // namespace game
