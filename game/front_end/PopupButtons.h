#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/tasks/Task.h"
#include "game/front_end/BtnBase.h"

namespace engine {
class Button;
}

namespace game {

class BasePopup;
class PopupInput;
class PopupMessage;
class PopupMover;
class PopupSetting;
class PopupSettingLimited;
class PopupSupport;

// Sends its popup's window away.
class BtnClosePopup final : public BtnBase {
public:
    engine::Ref<PopupMover> mover;  // scene data

    void ClickAction() override;
};

class BtnOpenSettingPopup final : public BtnBase {
public:
    void ClickAction() override;

protected:
    void Inject(engine::Resolver& resolver) override;

private:
    engine::Ref<PopupSetting> popupSetting;
};

class BtnOpenPopupSettingLimited final : public BtnBase {
public:
    void ClickAction() override;

protected:
    void Inject(engine::Resolver& resolver) override;

private:
    engine::Ref<PopupSettingLimited> popupSettingLimited;
};

// The feedback form is not offered yet: a notice says so.
class BtnOpenPopupFeedback final : public BtnBase {
public:
    static constexpr std::string_view kNotice = "این قسمت در حال به روز رسانی می باشد.";

    void ClickAction() override;

protected:
    void Inject(engine::Resolver& resolver) override;

private:
    engine::Ref<PopupMessage> popupMessage;
};

// Only the click sound.
class BtnFeedbackSend final : public BtnBase {
public:
    void ClickAction() override {}
};

// Leaves the arena list for the friends popup. The arena popup is the main menu's
// (scene data).
class BtnOpenPopupFriend final : public BtnBase {
public:
    engine::Ref<BasePopup> popupArena;

    void ClickAction() override;
};

// Asks for a text in the shared input popup; its submission raises the scene data's
// event key. Referral codes are not taken yet: a notice says so instead.
class BtnOpenForm final : public BtnBase {
public:
    enum class MsgType : int {
        ENTER_YOUR_REPRESENTER_CODE = 0,
        ENTER_YOUR_FRIENDS_GUID = 1,
        ENTER_YOUR_NICKNAME = 2,
    };
    static constexpr std::string_view kReferralNotice = "این بخش در حال به روز رسانی است.";

    // Scene data.
    MsgType messageType = MsgType::ENTER_YOUR_NICKNAME;
    std::string eventAfterSubmission;

    BtnOpenForm();
    void ClickAction() override;

protected:
    void Inject(engine::Resolver& resolver) override;

private:
    std::map<MsgType, std::string> msgs;
    engine::Ref<PopupMessage> popupMessage;
    engine::Ref<PopupInput> popupInput;
};

// Closes the settings, then opens the support channels. It has its own button and
// plays no click sound.
class BtnOpenSupport final : public engine::Component, public engine::Injectable {
public:
    engine::Task<> Open();

protected:
    void Inject(engine::Resolver& resolver) override;
    void Awake() override;
    void OnDestroy() override { opening_ = {}; }

private:
    engine::Ref<PopupSetting> popupSetting;
    engine::Ref<PopupSupport> popupSupport;
    engine::Task<> opening_;
};

}  // namespace game
