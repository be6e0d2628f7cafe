/*
 * Decides whether a chat line can be reported and carries a report from the press to its result.
 * OnShow sets the button's visibility for each line it is given; a press opens the confirmation
 * popup, whose callback reaches Confirmed, and that hides the bubble and starts Report as a task
 * nobody waits for. The callback holds only a handle to the button, while the task works from its
 * own copy of the line.
 */
#include "game/online_match/BtnReportChatAbuse.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/di/Resolver.h"
#include "engine/platform/Log.h"
#include "engine/runtime/GameObject.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/ui/Text.h"
#include "game/core/IMessagePopup.h"
#include "game/core/ImgAssetName.h"
#include "game/core/UserMessages.h"
#include "game/core/server/ReportChatAbuse.h"
#include "game/front_end/PopupConfirm.h"
#include "game/online_match/BotManager.h"
#include "game/online_match/ChatReceiveCloudController.h"
#include "game/persistence/ChatRepository.h"

namespace game {

void BtnReportChatAbuse::Inject(engine::Resolver& resolver) {
    popupConfirm = engine::Ref<PopupConfirm>(resolver.Resolve<PopupConfirm>());
    reportChatAbuse = &resolver.Resolve<ReportChatAbuse>();
    botManager = &resolver.Resolve<BotManager>();
    popupMessage = &resolver.Resolve<IMessagePopup>();
    chatRepository = &resolver.Resolve<ChatRepository>();
}

void BtnReportChatAbuse::Awake() {
    // The player's own lines are never reported.
    if (const ChatReceiveCloudController* bubble = Controller.Get(); bubble && bubble->isSending)
        GetGameObject().SetActive(false);
}

void BtnReportChatAbuse::OnShow(std::string_view message, EChatType type) {
    bool reportable = type == EChatType::Text;
    if (reportable) {
        // A text equal to one of the repository's set lines, character for character, hides the
        // button; a set line with one extra character counts as free text.
        const std::vector<std::string> templates = chatRepository->Get();
        reportable = std::find(templates.begin(), templates.end(), message) == templates.end();
    }
    GetGameObject().SetActive(reportable);
}

void BtnReportChatAbuse::OnPointerDown(const engine::PointerEventData&) {
    PopupConfirm* confirm = popupConfirm.Get();
    if (confirm == nullptr)
        return;
    const engine::Ref<BtnReportChatAbuse> self(this);
    confirm->Open(std::string(kConfirmation), [self] {
        if (BtnReportChatAbuse* button = self.Get())
            button->Confirmed();
    });
}

void BtnReportChatAbuse::Confirmed() {
    // The line as it was asked about, before the bubble can show another.
    const std::string message = text ? text->GetText() : std::string();
    if (ChatReceiveCloudController* bubble = Controller.Get())
        bubble->ImmediateHide();
    // Against a bot the press ends here: the bubble is already hidden, but no request is made and
    // no result message shows.
    if (botManager->IsPlayWithBot)
        return;
    Report(message).Forget();
}

engine::Task<> BtnReportChatAbuse::Report(std::string message) {
    // Held by value: the popup and the service live for the run, this button may not.
    IMessagePopup* popup = popupMessage;
    try {
        auto report = reportChatAbuse->Invoke(std::move(message));
        co_await std::move(report);
    } catch (const engine::OperationCanceledException&) {
        // Cancellation passes on as it is: no warning is logged and the player sees no failure
        // message.
        throw;
    } catch (const std::exception& error) {
        // No opponent announced (gone already), or no answer from the server.
        engine::Log::Warning(std::string("The chat line was not reported: ") + error.what());
        popup->ShowMessage(UserMessages::THERE_IS_A_PROBLEM_TRY_AGAIN_LATER, ImgAssetName::CROSS);
        co_return;
    }
    popup->ShowMessage(kReported, ImgAssetName::Tick);
}

}  // namespace game
