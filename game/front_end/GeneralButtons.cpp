/*
 * Supplies ready-made click actions on top of BtnBase: flipping a picture, destroying an object
 * and opening links. The two link buttons share OpenLink, which logs a failure, so they ignore its
 * result.
 */
#include "game/front_end/GeneralButtons.h"

#include "engine/di/Resolver.h"
#include "engine/platform/Intents.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "game/core/CurrentStoreName.h"
#include "game/core/UserMessages.h"
#include "game/front_end/BuildLinks.h"
#include "game/front_end/PopupConfirm.h"

namespace game {

bool OpenLink(engine::Intents& intents, const std::string& url) {
    if (intents.OpenUrl(url))
        return true;
    engine::Log::Warning("The link '" + url + "' could not be opened");
    return false;
}

void BtnSoundBase::ClickAction() {
    // The state flips even when the object has no Image to show it.
    isOn = !isOn;
    if (auto* image = GetGameObject().GetComponent<engine::Image>())
        image->SetSprite(isOn ? on : off);
}

void BtnDestroyGameobject::Inject(engine::Resolver& resolver) {
    // The base resolves the click sound; without this call the button would be silent.
    BtnBase::Inject(resolver);
    popupConfirm = &resolver.Resolve<PopupConfirm>();
}

void BtnDestroyGameobject::ClickAction() {
    // Immediate destruction wins when both flags are set; with neither, the action does nothing.
    if (immediateDestruction) {
        if (engine::GameObject* target = whatToDestroy.Get())
            target->Destroy();
    } else if (showConfirmPopup) {
        if (PopupConfirm* confirm = popupConfirm.Get()) {
            // The lambda keeps its own Ref, so an object destroyed while the popup is open is
            // skipped.
            const engine::Ref<engine::GameObject> target = whatToDestroy;
            confirm->Open(std::string(UserMessages::ARE_U_SURE_TO_DELETE), [target] {
                if (engine::GameObject* object = target.Get())
                    object->Destroy();
            });
        }
    }
}

void BtnOpenLink::Inject(engine::Resolver& resolver) {
    BtnBase::Inject(resolver);
    intents_ = &resolver.Resolve<engine::Intents>();
}

void BtnOpenLink::ClickAction() {
    OpenLink(*intents_, linkUrl);
}

void BtnGameDownloadLink::Inject(engine::Resolver& resolver) {
    BtnBase::Inject(resolver);
    intents_ = &resolver.Resolve<engine::Intents>();
}

void BtnGameDownloadLink::ClickAction() {
    // Any store name other than "myket" leads to the Bazaar page.
    const bool myket = CurrentStoreName::Get() == "myket";
    OpenLink(*intents_,
             std::string(myket ? CompanionGameLinks::Myket : CompanionGameLinks::Bazaar));
}

}  // namespace game
