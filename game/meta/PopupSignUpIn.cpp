/*
 * Lets the player choose between going straight to the main menu and first copying a cloud save
 * into the local stores. LoadData checks the network and starts Load, which keeps restoring_ set
 * while Restore runs and turns a failure into a log line and a message. Restore connects, fetches
 * the save, waits for the catalogues, checks the save against them and only then calls Write. A
 * finished restore, and one that finds no save, both go on to the main menu; after a failure the
 * popup stays and its buttons work again.
 */
#include "game/meta/PopupSignUpIn.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "engine/di/Resolver.h"
#include "engine/platform/Log.h"
#include "engine/platform/Reachability.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/GameObject.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Button.h"
#include "game/core/ESceneNames.h"
#include "game/core/ImgAssetName.h"
#include "game/core/Progression.h"
#include "game/core/UserMessages.h"
#include "game/core/server/ServerConnectorExternalService.h"
#include "game/core/server/ServerDataReader.h"
#include "game/core/server/ServerDto.h"
#include "game/economy/AvatarRepository.h"
#include "game/economy/CloudSaveCatalog.h"
#include "game/economy/GemManager.h"
#include "game/economy/LevelOrderNumber.h"
#include "game/economy/NicknameManager.h"
#include "game/economy/RateUsHistory.h"
#include "game/economy/ZubManager.h"
#include "game/front_end/CSceneManager.h"
#include "game/front_end/PopupKit.h"
#include "game/front_end/PopupMessage.h"
#include "game/persistence/ArenaRepository.h"
#include "game/persistence/CPrefsManager.h"
#include "game/persistence/EPrefsType.h"
#include "game/persistence/GloryHallRepository.h"
#include "game/persistence/ProgressionManager.h"
#include "game/persistence/QuestRepository.h"

namespace game {
namespace {
constexpr engine::Vec2 kHull{880, 900};
constexpr engine::Vec2 kButton{560, 150};
constexpr const char* kTitle = "خوش آمدید";
constexpr const char* kText =
    "بازی را از نو شروع می‌کنید یا پیشرفتی را که در سرور "
    "ذخیره "
    "کرده‌اید "
    "برمی‌گردانید؟";
}  // namespace

PopupSignUpIn& PopupSignUpIn::Build(engine::GameObject& parent) {
    auto& popup = PopupKit::MakePopup<PopupSignUpIn>(parent, "PopupSignUpIn");
    // The player has to choose: no close button.
    engine::GameObject& hull = PopupKit::BuildFrame(popup, kHull, false, kTitle);
    // Set apart from the frame's false argument, so a change to one needs the same change to the
    // other.
    popup.hasCloseButton = false;
    PopupKit::AddText(hull, "Text", kText, {0, 170}, {740, 220});
    popup.newGameButton =
        &PopupKit::AddTextButton(hull, "NewGame", "SquareGreen", "بازی تازه", {0, -40}, kButton);
    popup.loadDataButton = &PopupKit::AddTextButton(hull, "LoadData", "SquareBlue",
                                                    "بازگرداندن پیشرفت", {0, -230}, kButton);
    return popup;
}

// The base class is injected first. What is kept as a plain pointer cannot be tested for having
// been destroyed, so it has to outlive this popup; a Ref can be tested before use, as is done with
// the scene manager.
void PopupSignUpIn::Inject(engine::Resolver& resolver) {
    BasePopup::Inject(resolver);
    reachability_ = &resolver.Resolve<engine::Reachability>();
    scheduler_ = &resolver.Resolve<engine::TaskScheduler>();
    prefs_ = &resolver.Resolve<engine::PlayerPrefs>();
    sceneManager = engine::Ref<CSceneManager>(resolver.Resolve<CSceneManager>());
    popupMessage = engine::Ref<PopupMessage>(resolver.Resolve<PopupMessage>());
    serverConnectorExternalService = &resolver.Resolve<ServerConnectorExternalService>();
    serverDataReader = &resolver.Resolve<ServerDataReader>();
    zubManager = engine::Ref<ZubManager>(resolver.Resolve<ZubManager>());
    gemManager = engine::Ref<GemManager>(resolver.Resolve<GemManager>());
    levelOrder = engine::Ref<LevelOrderNumber>(resolver.Resolve<LevelOrderNumber>());
    avatarRepository = &resolver.Resolve<AvatarRepository>();
    gloryHallRepository = engine::Ref<FileRepository::GloryHallRepository>(
        resolver.Resolve<FileRepository::GloryHallRepository>());
    rateUsHistory = engine::Ref<RateUsHistory>(resolver.Resolve<RateUsHistory>());
    questRepository = &resolver.Resolve<FileRepository::QuestRepository>();
    arenaRepository = &resolver.Resolve<ArenaRepository>();
}

void PopupSignUpIn::Awake() {
    // The listeners hold a Ref and not a bare this, so a click that arrives after the popup is
    // gone does nothing.
    const engine::Ref<PopupSignUpIn> self(this);
    if (engine::Button* button = newGameButton.Get()) {
        button->OnClick().AddListener([self] {
            if (self)
                self->NewGame();
        });
    }
    if (engine::Button* button = loadDataButton.Get()) {
        button->OnClick().AddListener([self] {
            if (self)
                self->LoadData();
        });
    }
}

// Writes nothing to the stores. The check also stops calls that do not come from the button, since
// a scene change in the middle of a restore would take the popup away from under it.
void PopupSignUpIn::NewGame() {
    if (restoring_)
        return;
    if (CSceneManager* manager = sceneManager.Get())
        manager->LoadScene(ESceneNames::MainMenu, true);
}

void PopupSignUpIn::LoadData() {
    if (restoring_)
        return;
    // Tested before restoring_ is set or a button is switched off, so the player can simply press
    // again once the network is back.
    if (!reachability_->IsReachable()) {
        popupMessage->ShowMessage(UserMessages::DISCONNECTED_FROM_INTERNET,
                                  ImgAssetName::Disconnect);
        return;
    }
    // Load uses members after its awaits, so the task is tied to this popup. Nobody awaits it,
    // which is why Load reports its failures itself.
    Load().BindTo(engine::Ref<engine::Object>(this)).Forget();
}

// A button that is not set is passed over, so this works on a popup with only one of them.
void PopupSignUpIn::SetButtonsInteractable(bool interactable) {
    for (engine::Button* button : {newGameButton.Get(), loadDataButton.Get()}) {
        if (button != nullptr)
            button->SetInteractable(interactable);
    }
}

engine::Task<> PopupSignUpIn::Load() {
    if (restoring_)
        co_return;
    // One restore at a time; neither button acts until it has ended.
    restoring_ = true;
    SetButtonsInteractable(false);
    // The exception is kept and not handled in the catch block, so that the flag and the buttons
    // are reset in the same way after success and failure, before anything is reported.
    std::exception_ptr failure;
    try {
        co_await Restore();
    } catch (...) {
        failure = std::current_exception();
    }
    restoring_ = false;
    SetButtonsInteractable(true);
    if (!failure)
        co_return;
    try {
        // Thrown again just to reach its text for the log; the player gets a general message
        // without the details.
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("The cloud save was not restored: ") + e.what());
    }
    popupMessage->ShowMessage(UserMessages::THERE_IS_A_PROBLEM_TRY_AGAIN_LATER,
                              ImgAssetName::CROSS);
}

// An exception from a step here passes up to Load. Up to the call of Write no local store has been
// touched, so a failure before it leaves the phone's data as it was.
engine::Task<> PopupSignUpIn::Restore() {
    co_await serverConnectorExternalService->Invoke();
    std::optional<nlohmann::json> stored =
        co_await serverDataReader->Invoke(std::string(kSnapshotKey));
    // An absent answer and a stored JSON null both mean that there is no save. That is a normal
    // end and not a failure: after the message the player goes to the main menu, as with a new
    // game.
    if (!stored || stored->is_null()) {
        co_await popupMessage->Show(std::string(kNoSaveFound), std::string(ImgAssetName::CROSS));
        if (CSceneManager* manager = sceneManager.Get())
            manager->LoadScene(ESceneNames::MainMenu, true);
        co_return;
    }
    // The catalogues decide which keys a save may name.
    AvatarRepository* avatars = avatarRepository;
    FileRepository::QuestRepository* quests = questRepository;
    const engine::Ref<FileRepository::GloryHallRepository> titles = gloryHallRepository;
    // Named before the await: GCC destroys a temporary of a co_await operand
    // twice, and the lambda holds a Ref.
    auto catalogues = scheduler_->WaitUntil([avatars, quests, titles] {
        return avatars->IsLoaded() && quests->IsInitializationDone() && titles &&
               titles->IsLoaded();
    });
    co_await catalogues;
    // Throws, before anything is written, for a save this game could not have made.
    const ServerDto save =
        ServerDto::FromJson(*stored, CloudSaveCatalog(*avatars, *titles, *quests));
    Write(save);
    co_await scheduler_->NextFrame();
    if (CSceneManager* manager = sceneManager.Get())
        manager->LoadScene(ESceneNames::MainMenu, true);
}

// There is no undo: an exception halfway leaves the stores handled so far changed. It therefore
// expects a save that ServerDto::FromJson has already accepted. Plain numbers replace what the
// phone has, zero included, while optional values are skipped when absent.
void PopupSignUpIn::Write(const ServerDto& save) {
    zubManager->Set(save.Zub);
    gemManager->Set(save.Gem);
    levelOrder->Set(save.LevelOrder);
    avatarRepository->SetBoughtAvatars(save.BoughtAvatars);
    // An absent text leaves what the phone has.
    if (save.OwnedAvatar)
        avatarRepository->SetOwnedAvatar(*save.OwnedAvatar);
    if (save.NickName)
        NicknameManager::Ins().Set(*save.NickName);
    // A flag only ever adds its row.
    if (save.IsUsedInstagram)
        CPrefsManager::Set(EPrefsType::IS_USED_INSTAGRAM, "true");
    if (save.IsUsedTelegram)
        CPrefsManager::Set(EPrefsType::IS_USED_TELEGRAM, "true");
    if (save.IsUsedRubika)
        CPrefsManager::Set(EPrefsType::IS_USED_RUBIKA, "true");
    if (save.WordGameProgress) {
        prefs_->SetString(kWordGameProgressKey, *save.WordGameProgress);
    }
    // Unlike the flags above, this value is passed on when it is false too.
    rateUsHistory->Set(save.IsRatedApp);
    // Pairs each progression key with its field in the save. The loop sets every pair, so a
    // counter of 0 in the save overwrites a higher one on the phone. A new counter needs one more
    // row here and no change to the loop.
    const std::pair<std::string_view, int> counters[] = {
        {Progression::PLAYING_OFFLINE, save.OfflineWord},
        {Progression::OFFLINE_SUDOKU_LEVEL, save.OfflineSudoku},
        {Progression::ONLINE_BOX_GOTTEN, save.OnlineBox},
        {Progression::PLAYING_ONLINE, save.OnlinePlay},
        {Progression::ARENA_1_DONE, save.Arena1Done},
        {Progression::ARENA_2_DONE, save.Arena2Done},
        {Progression::ARENA_3_DONE, save.Arena3Done},
        {Progression::ARENA_1_WIN, save.Arena1Win},
        {Progression::ARENA_2_WIN, save.Arena2Win},
        {Progression::ARENA_3_WIN, save.Arena3Win},
        {Progression::ARENA_1_LOSE, save.Arena1Lose},
        {Progression::ARENA_2_LOSE, save.Arena2Lose},
        {Progression::ARENA_3_LOSE, save.Arena3Lose},
    };
    for (const auto& [key, value] : counters)
        ProgressionManager::Set(key, value);
    gloryHallRepository->SetProgression(save.GloryHalls);
    questRepository->SetProgressionExceptDaily(save.QuestPairs());
    // No list leaves the arena store alone, but a list that is present and empty is still handed
    // over, as an empty vector.
    if (save.CurrentArenaProgressions) {
        std::vector<ArenaProgress> runs;
        for (const CurrentArenaProgression& run : *save.CurrentArenaProgressions)
            runs.push_back({run.Index, run.WinRate, run.LoseRate, run.IsActive});
        arenaRepository->SetProgression(std::move(runs));
    }
}

}  // namespace game
