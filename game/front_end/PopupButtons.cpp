/*
 * Carries out what the popup buttons do when pressed. The usual pattern is that Inject resolves
 * the target popup and keeps a Ref, and ClickAction opens it or shows a message in it if the Ref
 * still points to something. The support button differs: it hooks its own Button in Awake and
 * waits for the settings to close before opening the next popup.
 */
#include "game/front_end/PopupButtons.h"

#include "engine/di/Resolver.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/ImgAssetName.h"
#include "game/core/UserMessages.h"
#include "game/front_end/LogicFreePopups.h"
#include "game/front_end/PopupFriend.h"
#include "game/front_end/PopupInput.h"
#include "game/front_end/PopupMessage.h"
#include "game/front_end/PopupMover.h"
#include "game/front_end/PopupSupport.h"

namespace game {

void BtnClosePopup::ClickAction() {
    if (PopupMover* popupMover = mover.Get())
        popupMover->Go().Forget();
}

void BtnOpenSettingPopup::Inject(engine::Resolver& resolver) {
    // This override replaces the base's Inject, so the base's part has to be called explicitly.
    BtnBase::Inject(resolver);
    popupSetting = &resolver.Resolve<PopupSetting>();
}

void BtnOpenSettingPopup::ClickAction() {
    if (PopupSetting* popup = popupSetting.Get())
        popup->Open();
}

void BtnOpenPopupSettingLimited::Inject(engine::Resolver& resolver) {
    BtnBase::Inject(resolver);
    popupSettingLimited = &resolver.Resolve<PopupSettingLimited>();
}

void BtnOpenPopupSettingLimited::ClickAction() {
    if (PopupSettingLimited* popup = popupSettingLimited.Get())
        popup->Open();
}

void BtnOpenPopupFeedback::Inject(engine::Resolver& resolver) {
    BtnBase::Inject(resolver);
    popupMessage = &resolver.Resolve<PopupMessage>();
}

void BtnOpenPopupFeedback::ClickAction() {
    if (PopupMessage* message = popupMessage.Get())
        message->ShowMessage(kNotice, ImgAssetName::CROSS);
}

BtnOpenForm::BtnOpenForm()
    : msgs{{MsgType::ENTER_YOUR_REPRESENTER_CODE,
            std::string(UserMessages::ENTER_YOUR_REPRESENTER_CODE)},
           {MsgType::ENTER_YOUR_FRIENDS_GUID, std::string(UserMessages::ENTER_YOUR_FRIEND_UUID)},
           {MsgType::ENTER_YOUR_NICKNAME, std::string(UserMessages::ENTER_YOUR_NICKNAME)}} {}

void BtnOpenForm::Inject(engine::Resolver& resolver) {
    BtnBase::Inject(resolver);
    popupMessage = &resolver.Resolve<PopupMessage>();
    popupInput = &resolver.Resolve<PopupInput>();
}

void BtnOpenPopupFriend::ClickAction() {
    // The closing is started but not awaited, so the friends popup opens without waiting for the
    // arena list to leave.
    if (BasePopup* arena = popupArena.Get())
        arena->Close(true).Forget();
    PopupFriend::Ins().Open();
}

void BtnOpenForm::ClickAction() {
    // Answered before the prompt lookup, so this type never reaches the input popup.
    if (messageType == MsgType::ENTER_YOUR_REPRESENTER_CODE) {
        if (PopupMessage* message = popupMessage.Get())
            message->ShowMessage(kReferralNotice, ImgAssetName::CROSS);
        return;
    }
    const auto prompt = msgs.find(messageType);
    // A message type with no prompt, or a missing input popup, makes the press do nothing.
    if (PopupInput* input = popupInput.Get(); input != nullptr && prompt != msgs.end())
        input->Show(prompt->second, eventAfterSubmission, false);
}

void BtnOpenSupport::Inject(engine::Resolver& resolver) {
    popupSetting = &resolver.Resolve<PopupSetting>();
    popupSupport = &resolver.Resolve<PopupSupport>();
}

void BtnOpenSupport::Awake() {
    if (auto* button = GetGameObject().GetComponent<engine::Button>()) {
        const engine::Ref<BtnOpenSupport> self(this);
        // The task is kept in opening_ rather than forgotten, so OnDestroy can let go of one still
        // in progress.
        button->OnClick().AddListener([self] {
            if (BtnOpenSupport* opener = self.Get())
                opener->opening_ = opener->Open();
        });
    }
}

engine::Task<> BtnOpenSupport::Open() {
    if (PopupSetting* setting = popupSetting.Get()) {
        auto closing = setting->Close(true);
        // Support opens only after the settings have finished closing; popupSupport is read after
        // this wait, as the popup may be gone by then.
        co_await std::move(closing);
    }
    if (PopupSupport* support = popupSupport.Get())
        support->Open();
}

}  // namespace game
