#pragma once

#include "engine/runtime/Ref.h"
#include "game/front_end/BasePopup.h"
#include "game/front_end/BtnBase.h"

namespace engine {
class GameObject;
}

namespace game {

class PopupArenaDetail;

// The free-chat arena's rules, shown as it is entered; they must be answered.
class PopupChatAbuseAgreement final : public BasePopup {
public:
    static constexpr const char* kTitle = "قوانین گفتگو";
    static constexpr const char* kRules =
        "در این میدان می‌توانید آزادانه با حریف گفتگو "
        "کنید.\n"
        "ناسزا، توهین، تهدید و فرستادن اطلاعات شخصی ممنوع است.\n"
        "حریف می‌تواند پیام نادرست را گزارش کند و حساب فرستنده ممکن "
        "است "
        "مسدود "
        "شود.";
    static constexpr const char* kAgree = "می‌پذیرم";
    static constexpr const char* kDisagree = "نمی‌پذیرم";

    // The rules with their two answers under the parent, inactive; the refusal
    // goes back to the arena list through the detail.
    static PopupChatAbuseAgreement& Build(engine::GameObject& parent,
                                          PopupArenaDetail& popupArenaDetail);
};

class BtnAgreeChatAbuseAgreement final : public BtnBase {
public:
    engine::Ref<PopupChatAbuseAgreement> popupChatAbuseAgreement;  // scene data

    void ClickAction() override;
};

// Refusing the rules leaves the arena: back to the list with no arena chosen.
class BtnDisagreeChatAbuseAgreement final : public BtnBase {
public:
    // Scene data.
    engine::Ref<PopupChatAbuseAgreement> popupChatAbuseAgreement;
    engine::Ref<BasePopup> popupArena;
    engine::Ref<PopupArenaDetail> popupArenaDetail;

    void ClickAction() override;
};

}  // namespace game
