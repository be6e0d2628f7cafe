/*
 * Describes how each application-wide service is made and then has the container built. The popups
 * and overlays are created first as real objects under the container's root, because many bindings
 * only search that tree. The other bindings add a component to the root or run a factory that
 * resolves its constructor arguments. A factory runs when its object is needed, not when its row
 * is added, so a row may depend on one further down. Eager rows are made while the container is
 * being built; the others wait until something asks for them.
 */
#include "game/app/GlobalInstaller.h"

#include <memory>

#include "engine/assets/TemplateRegistry.h"
#include "engine/di/Container.h"
#include "engine/di/DependencyInjection.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Random.h"
#include "engine/platform/Reachability.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tasks/TaskScheduler.h"
#include "game/core/AddCommands.h"
#include "game/core/IMainCurrencyWallet.h"
#include "game/core/IMessagePopup.h"
#include "game/core/InternetConnectivity.h"
#include "game/core/MainThreadDispatcher.h"
#include "game/economy/AvatarRepository.h"
#include "game/economy/GemManager.h"
#include "game/economy/LevelOrderNumber.h"
#include "game/economy/PrizeKinds.h"
#include "game/economy/PrizePopups.h"
#include "game/economy/PrizeQueue.h"
#include "game/economy/PrizeRepository.h"
#include "game/economy/RateButtons.h"
#include "game/economy/RateUsHistory.h"
#include "game/economy/VexaAd.h"
#include "game/economy/ZubManager.h"
#include "game/front_end/BackBtn.h"
#include "game/front_end/CSceneManager.h"
#include "game/front_end/FrontEndObjects.h"
#include "game/front_end/LogicFreePopups.h"
#include "game/front_end/MusicHandler.h"
#include "game/front_end/PleaseWaitOverlay.h"
#include "game/front_end/PopupConfirm.h"
#include "game/front_end/PopupFriend.h"
#include "game/front_end/PopupInput.h"
#include "game/front_end/PopupMessage.h"
#include "game/front_end/ScreenFader.h"
#include "game/front_end/SmallBehaviours.h"
#include "game/front_end/TutChecker.h"
#include "game/front_end/TutManager.h"
#include "game/front_end/TutorialObjects.h"
#include "game/front_end/UpdatePopups.h"
#include "game/front_end/VexaMusic.h"
#include "game/front_end/VexaSfx.h"
#include "game/game_server/AdminMessages.h"
#include "game/game_server/BanManager.h"
#include "game/game_server/NakamaHandler.h"
#include "game/game_server/PopupBan.h"
#include "game/game_server/ServerDataOfflineCache.h"
#include "game/meta/LocalDataMarkers.h"
#include "game/meta/LuckySpinChances.h"
#include "game/online_match/BotManager.h"
#include "game/persistence/ArenaRepository.h"
#include "game/persistence/BotRepository.h"
#include "game/persistence/ChatRepository.h"
#include "game/persistence/DatabaseBindings.h"
#include "game/persistence/ExtraWordRepository.h"
#include "game/persistence/GloryHallRepository.h"
#include "game/persistence/IAvatarCatalog.h"
#include "game/persistence/OfflineWordGameRepository.h"
#include "game/persistence/OnlineGameRepository.h"
#include "game/persistence/QuestRepository.h"
#include "game/persistence/QuorelContext.h"
#include "game/persistence/SaveFailureNotice.h"
#include "game/persistence/SelectedOfflineLevel.h"
#include "game/persistence/SocialMediaRepository.h"
#include "game/persistence/StepJournal.h"
#include "game/persistence/SudokuLevelProgressRepository.h"
#include "game/persistence/SudokuLevelRepository.h"
#include "game/word_game/BannerAdShower.h"

namespace game {

// One statement per row of the binding table, numbered as there and kept in
// its order; a row joins once its class exists.
void GlobalInstaller::InstallBindings(engine::Container& container) {
    // The application-wide popups and overlays, which the hierarchy rows find,
    // and the templates of the popups made on demand.
    BuildPrizePopups(container.Root());
    // From here to the template registration the calls act on the root at once, while the Bind
    // calls after them only describe objects to be made or found. Moving a build call behind the
    // container's construction would leave the hierarchy rows with nothing to find when an eager
    // object asks for them.
    BuildFrontEndObjects(container.Root());
    // Runs after the front-end objects have been built, since it works on the same root; row 26
    // looks up PopupRateUs in that tree.
    EquipRateUsPopup(container.Root());
    TutorialObjects::Build(container.Root());
    // The ban popup is built on the popup canvas instead of directly on the root. Row 50 then
    // finds it by searching the hierarchy.
    PopupBan::Build(PopupCanvas(container.Root()));
    // The registry is a service of the runtime, not of this container, and it is the same one
    // RegisterGameScenes adds to. It has to exist in the runtime before these bindings are
    // installed.
    RegisterPopupTemplates(container.GetRuntime().Services().Get<engine::TemplateRegistry>());
    // The load screen's markers of a player's data, read before any row below
    // can write them; it has no row of its own.
    container.Bind<LocalDataMarkers>()
        .FromNew([](engine::Resolver& r) {
            // Being both first and eager is what gives the markers their early look at the
            // preferences. Moved below a row such as 33, which is also eager and also receives
            // PlayerPrefs, they could be made after that row had already written something.
            return std::make_unique<LocalDataMarkers>(r.Resolve<engine::PlayerPrefs>());
        })
        .Eager();
    // 1
    container.Bind<LevelOrderNumber>().FromNewComponentOnRoot().Eager();
    // 2
    container.Bind<BackBtn>().FromNewComponentOnRoot().Eager();
    // 3
    container.Bind<MusicHandler>().FromNewComponentOnRoot().Eager();
    // 4
    container.Bind<SetTargetFramerate>().FromNewComponentOnRoot().Eager();
    // 5
    container.Bind<VexaMusic>().FromNewComponentOnRoot().Eager();
    // 6
    container.Bind<PleaseWaitOverlay>().FromComponentInHierarchy();
    // 7
    container.Bind<VexaAd>().FromNewComponentOnRoot().Eager();
    // 8
    container.Bind<InternetConnectivity>().FromNew([](engine::Resolver& r) {
        // IMessagePopup is bound by row 9, just below. That works because this lambda runs only
        // when InternetConnectivity is first wanted, and by then all the rows are in place.
        return std::make_unique<InternetConnectivity>(r.Resolve<engine::Reachability>(),
                                                      r.Resolve<IMessagePopup>());
    });
    // 9; the core framework shows its messages through it
    container.Bind<PopupMessage, IMessagePopup>().FromComponentInHierarchy();
    // 10
    container.Bind<PopupBigMessage>().FromComponentInHierarchy();
    // 11
    container.Bind<VexaSfx>().FromNewComponentOnRoot();
    // 12
    container.Bind<ScreenFader>().FromComponentInHierarchy();
    // 13
    container.Bind<CSceneManager>().FromNewComponentOnRoot();
    // 14
    container.Bind<PopupGoldPrize>().FromComponentInHierarchy();
    // 15
    container.Bind<PopupHonorNamePrize>().FromComponentInHierarchy();
    // 16
    container.Bind<PopupInput>().FromComponentInHierarchy();
    // 17
    container.Bind<PopupKeyPrize>().FromComponentInHierarchy();
    // 18
    container.Bind<PrizeQueue>().FromNew([](engine::Resolver& r) {
        // Asking for the queue sets off a chain: it needs the repository of row 19, which needs
        // every prize of row 22, and those need their popups, sounds and managers. A prize
        // dependency that cannot be resolved therefore shows up here too.
        return std::make_unique<PrizeQueue>(r.Resolve<PrizeRepository>(), r.Resolve<StepJournal>());
    });
    // 19
    container.Bind<PrizeRepository>().FromNew([](engine::Resolver& r) {
        // ResolveAll collects every binding made under PrizeTemplate, so the repository receives
        // three objects: GoldPrize, KeyPrize and HonorName. Another kind of prize joins by adding
        // a binding to row 22, with no change here. A single Resolve would not fit, as the
        // contract has several bindings.
        return std::make_unique<PrizeRepository>(r.ResolveAll<PrizeTemplate>());
    });
    // 20
    container.Bind<ArenaRepository>().FromNew([](engine::Resolver& r) {
        // Not eager, so the repository is made on first request, unlike rows 33 and 41, which also
        // work with PlayerPrefs but are made at start-up.
        return std::make_unique<ArenaRepository>(r.Resolve<engine::PlayerPrefs>());
    });
    // 21
    container.Bind<TutChecker>()
        .FromNew([](engine::Resolver& r) {
            // TutManager in row 23 is not eager itself, but this eager row pulls it in while the
            // container is being built. It must therefore already be in the hierarchy at that
            // moment.
            return std::make_unique<TutChecker>(r.Resolve<TutManager>());
        })
        .Eager();
    // 22: one instance of each kind, in this order
    container.Bind<PrizeTemplate>().To<GoldPrize>().FromNew([](engine::Resolver& r) {
        // Bound under PrizeTemplate, with To naming the concrete class, so that row 19 can gather
        // it with the others. ZubManager is the object of row 35, which also serves as
        // IMainCurrencyWallet, so the prize and the developer console work on the same wallet.
        return std::make_unique<GoldPrize>(r.Resolve<VexaSfx>(), r.Resolve<PopupGoldPrize>(),
                                           r.Resolve<ZubManager>());
    });
    container.Bind<PrizeTemplate>().To<KeyPrize>().FromNew([](engine::Resolver& r) {
        // Follows the pattern of the gold prize but takes GemManager from row 36 in place of
        // ZubManager, along with its own popup from row 17.
        return std::make_unique<KeyPrize>(r.Resolve<VexaSfx>(), r.Resolve<PopupKeyPrize>(),
                                          r.Resolve<GemManager>());
    });
    container.Bind<PrizeTemplate>().To<HonorName>().FromNew([](engine::Resolver& r) {
        // This kind needs only its popup from row 15; it is given neither the sound effects nor a
        // currency manager.
        return std::make_unique<HonorName>(r.Resolve<PopupHonorNamePrize>());
    });
    // 23
    container.Bind<TutManager>().FromComponentInHierarchy();
    // 24; the bots draw their avatars through its catalogue
    container.Bind<AvatarRepository, IAvatarCatalog>()
        .FromNew([](engine::Resolver& r) {
            // One object serves both contracts, so whoever asks for IAvatarCatalog shares this
            // repository. The context may still be opening its database when this eager row runs:
            // the splash screen waits for IsDbInitialized later on. The constructor therefore
            // cannot count on finished database access.
            return std::make_unique<AvatarRepository>(r.Resolve<QuorelContext>(),
                                                      r.Resolve<engine::PlayerPrefs>(),
                                                      r.Resolve<engine::TaskScheduler>());
        })
        .Eager();
    // 25
    container.Bind<RateUsHistory>().FromNewComponentOnRoot().Eager();
    // 26
    container.Bind<PopupRateUs>().FromComponentInHierarchy();
    // 27
    container.Bind<PopupConfirm>().FromComponentInHierarchy();
    // 28
    container.Bind<PopupForceUpdate>().FromComponentInHierarchy();
    // 29
    container.Bind<PopupUpdate>().FromComponentInHierarchy();
    // 30 to 32: the database connection, the ORM over it and the database context
    BindDatabaseServices(container);
    // 33
    engine::LocalClock& localClock = container.GetRuntime().GetLocalClock();
    // The clock is owned by the runtime, and the capture refers to that clock itself, so the
    // factory can still use it after InstallBindings has returned. A clock copied into a local
    // variable and captured this way would be gone by then.
    container.Bind<LuckySpinChances>()
        .FromNew([&localClock](engine::Resolver& r) {
            return std::make_unique<LuckySpinChances>(r.Resolve<engine::PlayerPrefs>(), localClock);
        })
        .Eager();
    // 34
    container.Bind<SelectedOfflineLevel>().FromNew();
    // 35; the developer console adds through it
    container.Bind<ZubManager, IMainCurrencyWallet>().FromNewComponentOnRoot().Eager();
    // 36
    container.Bind<GemManager>().FromNewComponentOnRoot().Eager();
    // 37; leaving the game uploads through it
    container.Bind<ServerDataOfflineCache, IServerDataOfflineCache>()
        .FromNewComponentOnRoot()
        .Eager();
    // 38
    container.Bind<OfflineWordGameRepository>().FromNew().Eager();
    // 39
    container.Bind<FileRepository::ExtraWordRepository>().FromNewComponentOnRoot().Eager();
    // 40
    container.Bind<SudokuLevelRepository>().FromNewComponentOnRoot().Eager();
    // 41
    container.Bind<SudokuLevelProgressRepository>()
        .FromNew([](engine::Resolver& r) {
            // Receives the preferences and the scheduler but no QuorelContext, so building it does
            // not involve the database, in contrast to rows 24, 45 and 46.
            return std::make_unique<SudokuLevelProgressRepository>(
                r.Resolve<engine::PlayerPrefs>(), r.Resolve<engine::TaskScheduler>());
        })
        .Eager();
    // 42
    container.Bind<FileRepository::GloryHallRepository>().FromNewComponentOnRoot().Eager();
    // 43
    container.Bind<ChatRepository>().FromNewComponentOnRoot().Eager();
    // 44
    container.Bind<BotRepository>()
        .FromNew([](engine::Resolver& r) {
            // Asks for the interface, not for AvatarRepository, so the bots depend only on the
            // catalogue side of row 24. If that repository did not exist yet, resolving it here
            // would create it first.
            return std::make_unique<BotRepository>(r.Resolve<IAvatarCatalog>(),
                                                   r.Resolve<engine::Random>());
        })
        .Eager();
    // 45
    container.Bind<SocialMediaRepository>()
        .FromNew([](engine::Resolver& r) {
            // Takes the same three dependencies as row 24, and the same caution applies: the
            // context can be handed over before its database is open.
            return std::make_unique<SocialMediaRepository>(r.Resolve<QuorelContext>(),
                                                           r.Resolve<engine::PlayerPrefs>(),
                                                           r.Resolve<engine::TaskScheduler>());
        })
        .Eager();
    // 46
    container.Bind<FileRepository::QuestRepository>()
        .FromNew([](engine::Resolver& r) {
            // Paths stands where rows 24 and 45 take PlayerPrefs, so this repository is given file
            // locations instead of the preference store. It too can receive the context before the
            // database is ready.
            return std::make_unique<FileRepository::QuestRepository>(
                r.Resolve<QuorelContext>(), r.Resolve<engine::Paths>(),
                r.Resolve<engine::TaskScheduler>());
        })
        .Eager();
    // 47
    container.Bind<BannerAdShower>().FromNewComponentOnRoot().Eager();
    // 48
    container.Bind<MainThreadDispatcher>().FromNewComponentOnRoot().Eager();
    // 49
    container.Bind<OnlineGameRepository>().FromNew();
    // 50
    container.Bind<PopupBan>().FromComponentInHierarchy();
    // 51; the load screen asks it whether the player is banned
    container.Bind<BanManager, IBanManager>().FromNewComponentOnRoot().Eager();
    // 52
    container.Bind<AddCommands>().FromNewComponentOnRoot().Eager();
    // 53
    container.Bind<BotManager>().FromNewComponentOnRoot().Eager();
    // 54; the main menu's start-up chain shows them through it
    container.Bind<AdminMessages, IAdminMessages>().FromNewComponentOnRoot().Eager();
    // 55: one game-server client behind all of its contracts
    NakamaHandler::Bind(container);
    // Tells the player once when progress cannot be saved.
    container.Bind<SaveFailureNotice>().FromNewComponentOnRoot().Eager();
}

// Offers joining and building as one call. Main takes the other route: it gives InstallBindings to
// the host as the project installer and calls Project itself. A runtime should go through one of
// the two, since the bindings are meant to be installed once.
void GlobalInstaller::Install(engine::Runtime& runtime) {
    // Install only attaches the bindings to the runtime; Project is what builds the container and,
    // with it, the eager objects. Leaving it out would put that work off until the container is
    // first needed.
    engine::DependencyInjection::Install(runtime, &GlobalInstaller::InstallBindings).Project();
}

}  // namespace game
