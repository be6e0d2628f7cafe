/*
 * Builds the leaderboard button in code and decides what a press on it does. Build assembles the
 * object and hands it the popup, while Inject supplies the message popup and the network check.
 * Act uses both of those without a null check, so injection must come before the first press.
 */
#include "game/meta/BtnOpenPopupLeaderBoard.h"

#include "engine/di/Resolver.h"
#include "engine/input/Collider2D.h"
#include "engine/platform/Reachability.h"
#include "engine/scene_view/SpriteRenderer.h"
#include "game/core/IMessagePopup.h"
#include "game/core/ImgAssetName.h"
#include "game/front_end/PopupKit.h"
#include "game/meta/PopupLeaderBoard.h"

namespace game {

BtnOpenPopupLeaderBoard& BtnOpenPopupLeaderBoard::Build(engine::GameObject& parent,
                                                        engine::Vec2 position, engine::Vec2 size,
                                                        PopupLeaderBoard& popup) {
    engine::GameObject& object = parent.CreateChild("BtnOpenPopupLeaderBoard");
    object.GetTransform().SetLocalPosition(position);
    object.GetTransform().SetSize(size);
    object.AddComponent<engine::SpriteRenderer>().SetSprite(
        PopupKit::LoadSprite(parent.GetRuntime(), "Leaderboard"));
    // The same size as the transform, so the area that takes the press matches the object's size.
    object.AddComponent<engine::Collider2D>().SetBox(size);
    auto& button = object.AddComponent<BtnOpenPopupLeaderBoard>();
    button.popupLeaderBoard = &popup;
    return button;
}

void BtnOpenPopupLeaderBoard::Inject(engine::Resolver& resolver) {
    // This override replaces the base's, so without this call the base's own injection would not
    // run.
    WorldBtnBase::Inject(resolver);
    popupMessage = &resolver.Resolve<IMessagePopup>();
    reachability = &resolver.Resolve<engine::Reachability>();
}

void BtnOpenPopupLeaderBoard::Act() {
    // Asked anew on each press, so the button works again once the network is back.
    if (!reachability->IsReachable()) {
        popupMessage->ShowMessage(kNeedsInternet, ImgAssetName::Disconnect);
        return;
    }
    if (PopupLeaderBoard* popup = popupLeaderBoard.Get())
        popup->Open();
}

}  // namespace game
