#pragma once

#include <string_view>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/di/Instantiator.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/tasks/Task.h"
#include "game/persistence/IAvatarCatalog.h"

namespace engine {
class TaskScheduler;
}

namespace game {

class AvatarRepository;
class AvatarShopItem;
class PopupConfirm;
class PopupMessage;
class VexaSfx;
class ZubManager;

// The avatar shop, a tab of the shop popup: one item per avatar of the catalogue, made
// once the avatars have loaded, the first time the list starts. A tap on the avatar in
// use says so, on a bought one puts it in use, on one for sale asks to buy it.
class AvatarShopList final : public engine::Component, public engine::Injectable {
public:
    // Scene data: the stored item template and where the items go.
    engine::TemplateBuilder itemTemplate;
    engine::Ref<engine::GameObject> content;

    std::vector<engine::Ref<AvatarShopItem>> items;

    const std::vector<AvatarData>& AvatarList() const;

    // An item's tap, with the item's object name; a name that is no sku of the
    // catalogue (the item's face is still loading) does nothing.
    void OnClick(std::string_view name);
    // Puts a bought avatar in use and tells the avatar widgets.
    void Own(std::string sku);
    // Asks to buy when the player has enough; on a yes the fee is taken and the avatar
    // bought as one step. A bought avatar is not put in use.
    void Buy(const AvatarData& item);
    // The avatar tapped is in use already.
    void ShowDialog();
    // Brings every item up to date: its face, fee and state.
    void Initialize();

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;

private:
    engine::Task<> Fill();

    // Application-wide: they live for the run.
    engine::Ref<PopupMessage> popupMessage;
    engine::Ref<VexaSfx> vexaSfx;
    engine::Ref<PopupConfirm> popupConfirm;
    engine::Ref<ZubManager> zubManager;
    AvatarRepository* avatarRepository = nullptr;
    engine::TaskScheduler* scheduler_ = nullptr;  // engine service
    engine::Instantiator instantiator_;           // the scene's container, outlives the list
};

}  // namespace game
