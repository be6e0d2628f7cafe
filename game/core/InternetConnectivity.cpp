/*
 * Each call asks the platform afresh and keeps no result, so an answer holds only for the moment
 * it was given.
 */
#include "game/core/InternetConnectivity.h"

#include "engine/platform/Reachability.h"
#include "game/core/IMessagePopup.h"
#include "game/core/ImgAssetName.h"
#include "game/core/Observer/VexaObserver.h"
#include "game/core/UserMessages.h"

namespace game {

bool InternetConnectivity::IsConnected(bool isInBackground) {
    if (reachability_->IsReachable())
        return true;
    // Handlers run inside this call, before the popup is requested.
    Observer::VexaObserver::Fire(NOT_CONNECTED_KEY);
    if (!isInBackground) {
        popupMessage_->ShowMessage(UserMessages::DISCONNECTED_FROM_INTERNET,
                                   ImgAssetName::Disconnect);
    }
    return false;
}

}  // namespace game
