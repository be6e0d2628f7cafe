#pragma once

#include <string>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/ui/PointerHandlers.h"
#include "game/core/server/ChatLine.h"

namespace engine {
class Text;
}

namespace game {

class BotManager;
class ChatReceiveCloudController;
class ChatRepository;
class IMessagePopup;
class PopupConfirm;
class ReportChatAbuse;

// The report button on the opponent's bubble: shown only for a free-text line
// (a set line or an emoji cannot be reported). A press asks first; then the
// bubble goes and, against a person, the line is reported.
class BtnReportChatAbuse final : public engine::Component,
                                 public engine::Injectable,
                                 public engine::PointerDownHandler {
public:
    static constexpr std::string_view kConfirmation = "آیا از گزارش تخلف حریف اطمینان دارید؟";
    static constexpr std::string_view kReported =
        "گزارش با موفقیت ارسال شد. به زودی پیگیر این موضوع خواهیم بود.";

    // Scene data.
    engine::Ref<engine::Text> text;  // the bubble's text
    engine::Ref<ChatReceiveCloudController> Controller;

    void OnShow(std::string_view message, EChatType type);
    void OnPointerDown(const engine::PointerEventData& data) override;

protected:
    void Inject(engine::Resolver& resolver) override;
    void Awake() override;

private:
    void Confirmed();
    // Tells the player whether the report was filed.
    engine::Task<> Report(std::string message);

    engine::Ref<PopupConfirm> popupConfirm;
    // Application-wide, alive for the run.
    ReportChatAbuse* reportChatAbuse = nullptr;
    BotManager* botManager = nullptr;
    IMessagePopup* popupMessage = nullptr;
    ChatRepository* chatRepository = nullptr;
};

}  // namespace game
