#pragma once

#include <optional>
#include <string>

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "game/core/server/ChatLine.h"

namespace engine {
class CanvasGroup;
class Image;
class TaskScheduler;
class Text;
class TweenManager;
}  // namespace engine

namespace game {

class BtnReportChatAbuse;
class MainThreadDispatcher;
class VexaSfx;

// One chat bubble of the match: a line shows at once, stays 4 s, then fades
// out over 2 s; a newer line starts the cycle again.
class ChatReceiveCloudController final : public engine::Component, public engine::Injectable {
public:
    static constexpr double kShownSeconds = 4;
    static constexpr float kFadeSeconds = 2;

    // Scene data.
    bool isSending = false;  // the own bubble
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Image> emoji;
    engine::Ref<engine::Text> textMeshPro;
    engine::Ref<BtnReportChatAbuse> btnReportChatAbuse;

    // From any thread: the bubble changes on the main thread, on the next frame.
    void Show(std::string message, EChatType type);
    // Main thread: what Show queues.
    void ShowNow(const std::string& message, EChatType type);
    void ImmediateHide();

    bool IsShowing() const;

protected:
    void Inject(engine::Resolver& resolver) override;
    void Awake() override;

private:
    engine::Task<> Hide();
    void SetVisible(bool visible);

    std::optional<engine::CancellationTokenSource> HideCancellationTokenSource;
    VexaSfx* vexaSfx = nullptr;                            // application-wide
    MainThreadDispatcher* mainThreadDispatcher = nullptr;  // application-wide
    engine::TaskScheduler* scheduler_ = nullptr;           // engine service
    engine::TweenManager* tweens_ = nullptr;               // engine service
};

}  // namespace game
