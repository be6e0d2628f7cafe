#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "game/front_end/BtnBase.h"

namespace engine {
class Intents;
}

namespace game {

class PopupConfirm;

// A two-state picture: each click flips it and shows its sprite; nothing else.
class BtnSoundBase : public BtnBase {
public:
    bool isOn = true;
    engine::Sprite on;
    engine::Sprite off;

    void ClickAction() override;
};

// Destroys an object: at once, or after a confirmation, as the scene data says.
class BtnDestroyGameobject final : public BtnBase {
public:
    engine::Ref<engine::GameObject> whatToDestroy;
    bool immediateDestruction = false;
    bool showConfirmPopup = false;

    void ClickAction() override;

protected:
    void Inject(engine::Resolver& resolver) override;

private:
    engine::Ref<PopupConfirm> popupConfirm;
};

// Opens a link of the scene data in its application.
class BtnOpenLink final : public BtnBase {
public:
    std::string linkUrl;

    void ClickAction() override;

protected:
    void Inject(engine::Resolver& resolver) override;

private:
    engine::Intents* intents_ = nullptr;  // engine service
};

// Opens the companion game's page on the store this build is made for.
class BtnGameDownloadLink final : public BtnBase {
public:
    void ClickAction() override;

protected:
    void Inject(engine::Resolver& resolver) override;

private:
    engine::Intents* intents_ = nullptr;  // engine service
};

// Opens a link; false, with a warning, when it could not be handed on.
bool OpenLink(engine::Intents& intents, const std::string& url);

}  // namespace game
