/*
 * Decides when local progress is uploaded and carries the upload out. A loaded main menu starts
 * DailyCheck, which goes on to Send once the stored time is over a day old; other callers enter at
 * Send or SendImpl. Send tests the network and either asks the player to connect or goes through
 * SendImpl to Upload, which waits for the stores, takes one Snapshot, starts two server calls and
 * stores the time after both have succeeded. Inject must have run before any of this, since the
 * pointers are null until then.
 */
#include "game/game_server/ServerDataOfflineCache.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/di/Resolver.h"
#include "engine/platform/Log.h"
#include "engine/platform/Reachability.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Runtime.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/TaskScheduler.h"
#include "game/core/ImgAssetName.h"
#include "game/core/Progression.h"
#include "game/core/server/ServerDataWriter.h"
#include "game/core/server/SetUserData.h"
#include "game/core/server/ShouldForceUpdate.h"
#include "game/economy/AvatarRepository.h"
#include "game/economy/GemManager.h"
#include "game/economy/LevelOrderNumber.h"
#include "game/economy/NicknameManager.h"
#include "game/economy/RateUsHistory.h"
#include "game/economy/ZubManager.h"
#include "game/front_end/PopupConfirm.h"
#include "game/front_end/PopupMessage.h"
#include "game/front_end/UpdatePopups.h"
#include "game/game_server/StoredLocalTime.h"
#include "game/persistence/ArenaRepository.h"
#include "game/persistence/GloryHallRepository.h"
#include "game/persistence/QuestRepository.h"
#include "game/persistence/QuorelContext.h"
#include "game/persistence/SocialMediaRepository.h"
#include "game/word_game/LevelProgress.h"

namespace game {
namespace {

constexpr std::string_view kOwner = "ServerDataOfflineCache";

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The character is taken as unsigned char because tolower is undefined for negative values,
    // which a plain char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// The upload did not finish within its limit.
class UploadTimedOut : public std::runtime_error {
public:
    // A runtime_error and not a cancellation, so a caller can tell an upload that ran out of time
    // from one whose owner went away.
    UploadTimedOut() : std::runtime_error("the snapshot upload did not finish in time") {}
};

}  // namespace

void ServerDataOfflineCache::Inject(engine::Resolver& resolver) {
    serverDataWriter_ = &resolver.Resolve<ServerDataWriter>();
    setUserData_ = &resolver.Resolve<SetUserData>();
    shouldForceUpdate_ = &resolver.Resolve<ShouldForceUpdate>();
    popupForceUpdate_ = resolver.ResolveLazy<PopupForceUpdate>();
    popupUpdate_ = resolver.ResolveLazy<PopupUpdate>();
    popupConfirm_ = resolver.ResolveLazy<PopupConfirm>();
    popupMessage_ = resolver.ResolveLazy<PopupMessage>();
    zubManager_ = &resolver.Resolve<ZubManager>();
    gemManager_ = &resolver.Resolve<GemManager>();
    levelOrder_ = &resolver.Resolve<LevelOrderNumber>();
    quorelContext_ = &resolver.Resolve<QuorelContext>();
    avatarRepository_ = &resolver.Resolve<AvatarRepository>();
    gloryHallRepository_ = &resolver.Resolve<FileRepository::GloryHallRepository>();
    socialMediaRepository_ = &resolver.Resolve<SocialMediaRepository>();
    rateUsHistory_ = &resolver.Resolve<RateUsHistory>();
    questRepository_ = &resolver.Resolve<FileRepository::QuestRepository>();
    arenaRepository_ = &resolver.Resolve<ArenaRepository>();
    prefs_ = &resolver.Resolve<engine::PlayerPrefs>();
    reachability_ = &resolver.Resolve<engine::Reachability>();
    scheduler_ = &resolver.Resolve<engine::TaskScheduler>();
}

void ServerDataOfflineCache::Awake() {
    const engine::Ref<ServerDataOfflineCache> self(this);
    // The hook can be called after this component is gone, so it holds a Ref and tests it first.
    // The scene name is lowered before the comparison, so the literal must stay in lower case:
    // "MainMenu" matches "mainmenu".
    GetRuntime().AddSceneLoadedHook([self](engine::Scene& scene) {
        if (self && Lower(scene.Name()) == "mainmenu")
            self->DailyCheck().BindTo(engine::Ref<engine::Object>(self.Get())).Forget();
    });
}

engine::Task<> ServerDataOfflineCache::DailyCheck() {
    // The stored time has three outcomes: missing starts the first day, unreadable goes straight
    // on to the upload, and present must be more than 24 * 3600 = 86400 seconds old. At 86340
    // seconds, a minute short of a day, the check ends here; at exactly 86400 it still does.
    const StoredLocalTime last = StoredLocalTime::Read(*prefs_, saveTimePrefKey, kOwner);
    // The first upload of an installation waits a full day.
    if (last.state == StoredLocalTime::State::Missing) {
        SaveTime();
        co_return;
    }
    // A time that cannot be read is taken as long past: the upload that follows
    // replaces it, where waiting for it would never upload again.
    if (last.state == StoredLocalTime::State::Present &&
        !(engine::SecondsBetween(last.time, GetRuntime().GetLocalClock().Now()) >
          kDailyHours * 3600))
        co_return;
    ShouldForceUpdate::Result update;
    try {
        auto check = shouldForceUpdate_->Invoke();
        update = co_await std::move(check);
    } catch (const engine::OperationCanceledException&) {
        // Cancellation is passed on, not logged as a failed update check.
        throw;
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("The daily upload waits for the next main menu: the "
                                         "update check failed: ") +
                             error.what());
        // No time is stored on this path, so the next main menu load runs the check again.
        co_return;
    }
    // The two flags are tested separately, and the upload is started whichever popups were opened.
    if (update.forceUpdate)
        popupForceUpdate_.Get().Open();
    if (update.update)
        popupUpdate_.Get().Open();
    // Not awaited, so this check ends while the upload is still running. False leaves out the
    // success message only; without a network the connect popup still opens.
    Send(false).Forget();
}

// The coroutine uses members after its waits, so it is bound to this component's life.
engine::Task<> ServerDataOfflineCache::Send(bool showSuccessMessage) {
    return SendImp(showSuccessMessage).BindTo(engine::Ref<engine::Object>(this));
}

// Offline, the task completes normally once the popup has been opened: its end does not prove that
// anything was uploaded. A failed upload throws out of the wait below, so the success message is
// skipped.
engine::Task<> ServerDataOfflineCache::SendImp(bool showSuccessMessage) {
    if (!reachability_->IsReachable()) {
        AskToConnect(showSuccessMessage);
        co_return;
    }
    auto upload = SendImpl();
    co_await std::move(upload);
    if (showSuccessMessage) {
        auto shown =
            popupMessage_.Get().Show(std::string(kSavedMessage), std::string(ImgAssetName::Tick));
        co_await std::move(shown);
    }
}

// The popup's callbacks run later, so they hold a Ref and test it. Confirming starts a new attempt
// with the same message flag. Declining stores the time whoever asked for the upload, so a refusal
// after a manual attempt also puts off the daily one.
void ServerDataOfflineCache::AskToConnect(bool showSuccessMessage) {
    const engine::Ref<ServerDataOfflineCache> self(this);
    popupConfirm_.Get().Open(
        std::string(kConnectToSaveMessage),
        [self, showSuccessMessage] {
            if (self)
                self->SendOnceConfirmClosed(showSuccessMessage)
                    .BindTo(engine::Ref<engine::Object>(self.Get()))
                    .Forget();
        },
        [self] {
            // Declined: the daily upload waits another day.
            if (self)
                self->SaveTime();
        },
        std::string(kNoNeedText), std::string(kOkText));
}

// Send may need the same popup again if the network is still off, so the old one must be closed
// first. A popup that no longer exists counts as closed. Confirming while offline thus asks again,
// until the player connects or declines.
engine::Task<> ServerDataOfflineCache::SendOnceConfirmClosed(bool showSuccessMessage) {
    const engine::Ref<PopupConfirm> confirm(popupConfirm_.Get());
    const auto closed = [confirm] { return !confirm || !confirm->IsOpened; };
    co_await scheduler_->WaitUntil(closed);
    auto send = Send(showSuccessMessage);
    co_await std::move(send);
}

// Bound here as well, because callers can reach it without going through Send.
engine::Task<> ServerDataOfflineCache::SendImpl() {
    return Upload().BindTo(engine::Ref<engine::Object>(this));
}

engine::Task<> ServerDataOfflineCache::Upload() {
    engine::CancellationTokenSource limit;
    // One limit covers both waits below: if the stores take 12 seconds to load, 18 of the 30 are
    // left for the server calls.
    limit.CancelAfter(*scheduler_, kUploadLimitSeconds, engine::TimeBase::Real);
    // Declared outside the try because the handler and the result checks after it both use them.
    engine::Task<> user;
    engine::Task<> write;
    try {
        // Never a snapshot of stores still loading: it would overwrite the cloud
        // save with their empty values.
        const auto ready = [this] { return IsReadyToUpload(); };
        co_await scheduler_->WaitUntil(ready, limit.Token());
        // Taken once, so the profile call and the storage write describe the same moment.
        const ServerDto snapshot = Snapshot();
        user =
            setUserData_->Invoke(snapshot.NickName.value_or(""), snapshot.OwnedAvatar.value_or(""));
        write = serverDataWriter_->Invoke(std::string(kDataKey), snapshot.ToJson());
        // Waits for both calls together; their results are looked at only after the try block.
        const auto finished = [&user, &write] { return user.IsDone() && write.IsDone(); };
        co_await scheduler_->WaitUntil(finished, limit.Token());
    } catch (const engine::OperationCanceledException&) {
        // Both the time limit and the loss of the component arrive as a cancellation; the limit's
        // own source tells which it was.
        if (!limit.IsCancellationRequested())
            throw;  // this uploader is gone
        // The calls run on and end by themselves; their results no longer count.
        user.Forget();
        write.Forget();
        throw UploadTimedOut();
    }
    // Both results are read before the time is stored, so a failure raised by either leaves the
    // old time in place and the next trigger tries again.
    user.Result();
    write.Result();
    SaveTime();
}

// Also called for a new installation and for a declined popup, so the stored time marks the start
// of the current waiting day, not always a finished upload.
void ServerDataOfflineCache::SaveTime() {
    StoredLocalTime::Write(*prefs_, saveTimePrefKey, GetRuntime().GetLocalClock().Now());
}

// Upload polls this through WaitUntil. A level order of 0 is taken as not loaded yet, so the
// upload waits while it stays 0.
bool ServerDataOfflineCache::IsReadyToUpload() const {
    return quorelContext_->IsDbInitialized() && zubManager_->IsLoaded() &&
           gemManager_->IsLoaded() && levelOrder_->Num() != 0 && avatarRepository_->IsLoaded() &&
           gloryHallRepository_->IsLoaded() && questRepository_->IsInitializationDone();
}

// Does not test readiness itself; Upload waits for IsReadyToUpload first, and other callers must
// see to that themselves. It has no wait inside, so the values are gathered in one go.
ServerDto ServerDataOfflineCache::Snapshot() {
    auto& counters = quorelContext_->Progression();
    ServerDto dto;
    dto.Zub = zubManager_->Quantity();
    dto.Gem = gemManager_->Quantity();
    dto.OfflineWord = counters.Get(Progression::PLAYING_OFFLINE);
    dto.OfflineSudoku = counters.Get(Progression::OFFLINE_SUDOKU_LEVEL);
    dto.OnlineBox = counters.Get(Progression::ONLINE_BOX_GOTTEN);
    dto.OnlinePlay = counters.Get(Progression::PLAYING_ONLINE);
    dto.Arena1Done = counters.Get(Progression::ARENA_1_DONE);
    dto.Arena2Done = counters.Get(Progression::ARENA_2_DONE);
    dto.Arena3Done = counters.Get(Progression::ARENA_3_DONE);
    dto.Arena1Win = counters.Get(Progression::ARENA_1_WIN);
    dto.Arena2Win = counters.Get(Progression::ARENA_2_WIN);
    dto.Arena3Win = counters.Get(Progression::ARENA_3_WIN);
    dto.Arena1Lose = counters.Get(Progression::ARENA_1_LOSE);
    dto.Arena2Lose = counters.Get(Progression::ARENA_2_LOSE);
    dto.Arena3Lose = counters.Get(Progression::ARENA_3_LOSE);
    dto.LevelOrder = levelOrder_->Num();
    dto.BoughtAvatars = avatarRepository_->BoughtItems();
    dto.OwnedAvatar = avatarRepository_->OwnedAvatar();
    dto.NickName = NicknameManager::Ins().Nickname();
    dto.IsUsedInstagram = socialMediaRepository_->IsUsedInstagram();
    dto.IsUsedTelegram = socialMediaRepository_->IsUsedTelegram();
    dto.IsUsedRubika = socialMediaRepository_->IsUsedRubika();
    dto.WordGameProgress = prefs_->GetString(LevelProgress::prefKey, "");
    // The braces below fill each entry by position, so their order must follow the fields of
    // GloryHallDto. The list is assigned even when it has no entries.
    std::vector<GloryHallDto> titles;
    for (const auto& entry : gloryHallRepository_->Progression())
        titles.push_back({entry.Key, entry.Target, entry.Status});
    dto.GloryHalls = std::move(titles);
    // Each quest is packed into one text by ServerDto::QuestEntry; the daily quests are left out.
    std::vector<std::string> quests;
    for (const auto& entry : questRepository_->ProgressionExceptDaily())
        quests.push_back(ServerDto::QuestEntry(entry.Key, entry.LatestProgression));
    dto.QuestProgression = std::move(quests);
    dto.IsRatedApp = rateUsHistory_->IsRated();
    // Filled by position as well: swapping the two rates could go unnoticed by the compiler.
    std::vector<CurrentArenaProgression> arenas;
    for (const ArenaProgress& arena : arenaRepository_->Progression())
        arenas.push_back({arena.Index, arena.WinRate, arena.LoseRate, arena.IsActive});
    dto.CurrentArenaProgressions = std::move(arenas);
    return dto;
}

}  // namespace game
