#pragma once

#include <string_view>

#include "engine/runtime/Ref.h"
#include "game/front_end/BtnBase.h"

namespace engine {
class Reachability;
}

namespace game {

class PopupKeyExchange;
class PopupMessage;
class PopupShop;

// Opens the shop when a network is there, or says that one is needed.
struct ShopOpening {
    static constexpr std::string_view kNeedsInternet =
        "لطفا برای باز کردن فروشگاه اینترنت خود را وصل کنید.";
    static constexpr std::string_view kNeedsInternetIcon = "Disconnect";

    static void Open(engine::Reachability& reachability, PopupShop* shop, PopupMessage& message);
};

// The shop button of the interface.
class BtnOpenGoldShop : public BtnBase {
public:
    engine::Ref<PopupShop> popupShop;  // scene data

    void ClickAction() override;

protected:
    void Inject(engine::Resolver& resolver) override;

private:
    PopupMessage* popupMessage = nullptr;          // application-wide, for the run
    engine::Reachability* reachability = nullptr;  // engine service
};

// The shop button of the world (a sprite with a collider).
class BtnOpenPopupShop : public WorldBtnBase {
public:
    engine::Ref<PopupShop> popupShop;  // scene data

    void Act() override;

protected:
    void Inject(engine::Resolver& resolver) override;

private:
    PopupMessage* popupMessage = nullptr;
    engine::Reachability* reachability = nullptr;
};

class BtnOpenExchange : public BtnBase {
public:
    engine::Ref<PopupKeyExchange> popupKeyExchange;  // scene data

    void ClickAction() override;
};

}  // namespace game
