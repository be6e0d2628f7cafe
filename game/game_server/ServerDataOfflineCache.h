#pragma once

#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/di/Lazy.h"
#include "engine/runtime/Component.h"
#include "engine/tasks/Task.h"
#include "game/core/server/IServerDataOfflineCache.h"
#include "game/core/server/ServerDto.h"

namespace engine {
class PlayerPrefs;
class Reachability;
class TaskScheduler;
}  // namespace engine

namespace game {

class AvatarRepository;
class GemManager;
class LevelOrderNumber;
class PopupConfirm;
class PopupForceUpdate;
class PopupMessage;
class PopupUpdate;
class QuorelContext;
class RateUsHistory;
class ServerDataWriter;
class SetUserData;
class ShouldForceUpdate;
class SocialMediaRepository;
class ZubManager;
class ArenaRepository;
namespace FileRepository {
class GloryHallRepository;
class QuestRepository;
}  // namespace FileRepository

// Uploads the snapshot of all local progress (the cloud save) together with
// the account's display name and avatar: once a day when the main menu loads,
// on the sync button, before matchmaking and when the player quits from the
// main menu. On the container's root for the run; its only state is the time
// of the last upload in player prefs, so a failed upload is simply tried again
// by the next trigger and changes nothing on the phone.
class ServerDataOfflineCache final : public engine::Component,
                                     public engine::Injectable,
                                     public IServerDataOfflineCache {
public:
    static constexpr std::string_view saveTimePrefKey = "last-server-sync-time";
    static constexpr std::string_view kDataKey = "data";
    static constexpr double kDailyHours = 24;
    // How long one upload may take, from the wait for the local stores to the
    // server's answers, before it counts as failed; the game never waits longer.
    static constexpr double kUploadLimitSeconds = 30;

    static constexpr std::string_view kConnectToSaveMessage =
        "برای ذخیره پیشرفت شما در بازی اینترنت خود را وصل کنید.";
    static constexpr std::string_view kNoNeedText = "نیازی نیست";
    static constexpr std::string_view kOkText = "باشه";
    static constexpr std::string_view kSavedMessage = "با موفقیت ثبت شد";

    // See IServerDataOfflineCache.
    engine::Task<> Send(bool showSuccessMessage) override;
    // Builds the snapshot and uploads it, without a network test; fails when the
    // storage write fails or the time limit passes, and then stores no time.
    engine::Task<> SendImpl() override;
    // Stores the local time now as the last upload's.
    void SaveTime();

    // The snapshot of the local stores as they are now.
    ServerDto Snapshot();
    // Whether every store the snapshot reads has finished its first load.
    bool IsReadyToUpload() const;

protected:
    void Inject(engine::Resolver& resolver) override;
    // Watches the scene loads for the main menu's, for the rest of the run.
    void Awake() override;

private:
    engine::Task<> DailyCheck();
    engine::Task<> SendImp(bool showSuccessMessage);
    engine::Task<> Upload();
    // The offline confirmation; confirming tries again once it has closed.
    void AskToConnect(bool showSuccessMessage);
    engine::Task<> SendOnceConfirmClosed(bool showSuccessMessage);

    // The game server's contracts, one client for the run.
    ServerDataWriter* serverDataWriter_ = nullptr;
    SetUserData* setUserData_ = nullptr;
    ShouldForceUpdate* shouldForceUpdate_ = nullptr;
    // Application-wide popups, found when first shown.
    engine::Lazy<PopupForceUpdate> popupForceUpdate_;
    engine::Lazy<PopupUpdate> popupUpdate_;
    engine::Lazy<PopupConfirm> popupConfirm_;
    engine::Lazy<PopupMessage> popupMessage_;
    // The stores the snapshot reads, all in the same container for the run.
    ZubManager* zubManager_ = nullptr;
    GemManager* gemManager_ = nullptr;
    LevelOrderNumber* levelOrder_ = nullptr;
    QuorelContext* quorelContext_ = nullptr;
    AvatarRepository* avatarRepository_ = nullptr;
    FileRepository::GloryHallRepository* gloryHallRepository_ = nullptr;
    SocialMediaRepository* socialMediaRepository_ = nullptr;
    RateUsHistory* rateUsHistory_ = nullptr;
    FileRepository::QuestRepository* questRepository_ = nullptr;
    ArenaRepository* arenaRepository_ = nullptr;
    // Engine services.
    engine::PlayerPrefs* prefs_ = nullptr;
    engine::Reachability* reachability_ = nullptr;
    engine::TaskScheduler* scheduler_ = nullptr;
};

}  // namespace game
