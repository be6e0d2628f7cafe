#pragma once

#include <optional>

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "game/front_end/BasePopup.h"
#include "game/front_end/BtnBase.h"
#include "game/persistence/ArenaRepository.h"

namespace engine {
class GameObject;
class Reachability;
class Text;
}  // namespace engine

namespace game {

class Actions;
class IMessagePopup;
class PopupPluvoBox;

// The arena list: the three arenas with their entry, and the way to the arena box.
class PopupArena final : public BasePopup {
public:
    static constexpr const char* kTitle = "نبرد آنلاین";

    // Scene data set by the layer that owns them: the chosen arena's detail
    // (with its search) and the free-chat rules the third arena asks for.
    engine::Ref<BasePopup> popupArenaDetail;
    engine::Ref<BasePopup> popupChatAbuseAgreement;

    // Without animation.
    void ForceClose();

    // The list with its three arenas and its box row under the parent,
    // inactive; the box's own popup goes there too.
    static PopupArena& Build(engine::GameObject& parent, PopupPluvoBox& popupPluvoBox);
};

// One arena of the list: its name, its prize, and either its fee or how far
// its run has gone, refreshed each time the list opens.
class Item final : public engine::Component, public engine::Injectable {
public:
    static constexpr const char* kEnter = "ورود";
    static constexpr const char* kBuyAndEnter = "خرید و ورود";

    int index = 0;  // scene data, 1 to 3
    // Looked up when enabled; nothing while the arena has no content.
    std::optional<ArenaData> arena;
    std::optional<ArenaProgress> Progression;

    // Scene data.
    engine::Ref<engine::Text> arenaName;
    engine::Ref<engine::Text> entranceFee;
    engine::Ref<engine::Text> roundQuantity;
    engine::Ref<engine::Text> entranceBtnText;
    engine::Ref<engine::Text> prizeValue;
    engine::Ref<engine::GameObject> entranceStuff;

    void Refresh();

protected:
    void Inject(engine::Resolver& resolver) override;
    void OnEnable() override { Refresh(); }

private:
    ArenaRepository* arenaRepository = nullptr;  // application-wide
};

// An arena's entry: an open run is entered, otherwise the run is bought first.
class BtnEnterArena final : public BtnBase {
public:
    engine::Ref<Item> item;  // scene data

    void ClickAction() override;

protected:
    void Inject(engine::Resolver& resolver) override;

private:
    Actions* actions = nullptr;  // the scene's, lives with it
};

// The main menu's way to online play. Without a network it says so, since
// every match needs the game server.
class BtnOpenPopupArena final : public WorldBtnBase {
public:
    engine::Ref<PopupArena> popupArena;  // scene data

    void Act() override;

protected:
    void Inject(engine::Resolver& resolver) override;

private:
    IMessagePopup* popupMessage = nullptr;         // application-wide, for the run
    engine::Reachability* reachability = nullptr;  // engine service
};

}  // namespace game
