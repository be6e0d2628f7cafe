/*
 * Answers two forms that share one input popup. Each component resolves its popups in Inject and
 * subscribes in Start, then runs when its own observer key fires. The nickname form stores the
 * value and announces the change, while the referral form just picks a notice.
 */
#include "game/economy/ProfileForms.h"

#include "engine/di/Resolver.h"
#include "game/core/ImgAssetName.h"
#include "game/core/Observer/VexaObserver.h"
#include "game/core/ObserverKey.h"
#include "game/core/UserMessages.h"
#include "game/economy/NicknameManager.h"
#include "game/front_end/PopupInput.h"
#include "game/front_end/PopupMessage.h"
#include "game/persistence/CPrefsManager.h"

namespace game {

void ProfileNicknameChanger::Inject(engine::Resolver& resolver) {
    popupMessage = &resolver.Resolve<PopupMessage>();
    popupInput = &resolver.Resolve<PopupInput>();
}

void ProfileNicknameChanger::Start() {
    Observer::VexaObserver::Listen(ObserverKey::To_send_profile_nickname_change,
                                   EventHandler(*this, &ProfileNicknameChanger::ChangeNickName));
}

void ProfileNicknameChanger::ChangeNickName() {
    PopupInput* input = popupInput.Get();
    if (input == nullptr)
        return;
    // The value is read before the popup starts to close, and stored before the event at the end,
    // because UiSyncNicknameChange reads the nickname back from NicknameManager when that event
    // fires.
    NicknameManager::Ins().Set(input->GetValue());
    // Close is not awaited, so the notice and the event below do not wait for the popup to finish
    // hiding.
    input->Close(true).Forget();
    if (PopupMessage* message = popupMessage.Get())
        message->ShowMessage(UserMessages::NICKNAME_SUCCESSFULLY_CHANGED, ImgAssetName::Tick);
    Observer::VexaObserver::Fire(ObserverKey::OnProfileNicknameChange);
}

void RePresenterManager::Inject(engine::Resolver& resolver) {
    popupMessage = &resolver.Resolve<PopupMessage>();
    popupInput = &resolver.Resolve<PopupInput>();
}

void RePresenterManager::Start() {
    Observer::VexaObserver::Listen(ObserverKey::OnPresenterCodeSubmit,
                                   EventHandler(*this, &RePresenterManager::OnSubmit));
}

void RePresenterManager::OnSubmit() {
    PopupMessage* message = popupMessage.Get();
    PopupInput* input = popupInput.Get();
    if (message == nullptr || input == nullptr)
        return;
    // The used-invitation mark is tested first, so a player who has it gets that notice even with
    // an empty field.
    if (CPrefsManager::Has(EPrefsType::IS_USED_INVITATION)) {
        message->ShowMessage(UserMessages::YOU_USE_INVITATION_BEFORE, ImgAssetName::CROSS);
    } else if (input->GetValue().empty()) {
        message->ShowMessage(UserMessages::VALUE_CANNOT_BE_NULL, ImgAssetName::CROSS);
    }
}

}  // namespace game
