#pragma once

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace game {

class PopupInput;
class PopupMessage;

// Applies a nickname submitted in the shared input popup.
class ProfileNicknameChanger final : public engine::Component, public engine::Injectable {
public:
    // Stores the typed nickname (NicknameManager cleans it), closes the input popup,
    // confirms, and tells the profile to redraw. Nothing goes to the server here.
    void ChangeNickName();

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;

private:
    engine::Ref<PopupMessage> popupMessage;
    engine::Ref<PopupInput> popupInput;
};

// The referral-code form: it only answers with its two notices; a code is neither
// checked, stored nor sent. The input popup stays open.
class RePresenterManager final : public engine::Component, public engine::Injectable {
public:
    void OnSubmit();

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;

private:
    engine::Ref<PopupMessage> popupMessage;
    engine::Ref<PopupInput> popupInput;
};

}  // namespace game
