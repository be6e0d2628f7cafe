#pragma once

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/tasks/Task.h"
#include "game/meta/MapArithmetic.h"

namespace engine {
class SpriteRenderer;
class Text;
}  // namespace engine

namespace game {

class CSceneManager;
class PopupMessage;

// One level button of the map: passed, current (with its number) or locked.
// Tapping the current level starts it in the chosen game's scene.
class LevelController : public engine::Component, public engine::Injectable {
public:
    // Scene data.
    engine::Ref<engine::SpriteRenderer> _renderer;
    engine::Ref<engine::Text> _rtlTextMesh;
    engine::Ref<engine::GameObject> lockIcon;

    int Index() const { return _index; }
    ELevelMark Mark() const { return mark_; }

    engine::Task<> Init(int index);
    void OnClick();

protected:
    void Inject(engine::Resolver& resolver) override;

private:
    engine::Task<> SetSprite(std::string key);

    int _index = 0;
    ELevelMark mark_ = ELevelMark::Locked;
    // Application-wide, alive for the run.
    PopupMessage* popupMessage = nullptr;
    CSceneManager* sceneManager = nullptr;
};

}  // namespace game
