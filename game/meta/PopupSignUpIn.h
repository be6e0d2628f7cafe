#pragma once

#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/runtime/Ref.h"
#include "engine/tasks/Task.h"
#include "game/front_end/BasePopup.h"

namespace engine {
class Button;
class GameObject;
class PlayerPrefs;
class Reachability;
class TaskScheduler;
}  // namespace engine

namespace game {

class AvatarRepository;
class CSceneManager;
class GemManager;
class LevelOrderNumber;
class PopupMessage;
class RateUsHistory;
class ServerConnectorExternalService;
class ServerDataReader;
class ZubManager;
struct ServerDto;
class ArenaRepository;
namespace FileRepository {
class GloryHallRepository;
class QuestRepository;
}  // namespace FileRepository

// Offered to a phone without a player's data: a new game, or the restore of
// the player's cloud save into every local store. The whole save is read and
// checked before anything is written, so a save that cannot be restored
// changes nothing; the buttons wait while a restore runs.
class PopupSignUpIn final : public BasePopup {
public:
    static constexpr std::string_view kNoSaveFound = "ذخیره پیشرفت شما در بازی یافت نشد";
    static constexpr std::string_view kSnapshotKey = "data";
    // The word level's revealed cells, as the word game stores them.
    static constexpr std::string_view kWordGameProgressKey = "word-game-progress";

    // Scene data.
    engine::Ref<engine::Button> newGameButton;
    engine::Ref<engine::Button> loadDataButton;

    static PopupSignUpIn& Build(engine::GameObject& parent);

    void NewGame();
    // The restore button: without a network the player is told so.
    void LoadData();
    engine::Task<> Load();
    bool IsRestoring() const { return restoring_; }

    // Writes a checked save into the local stores, in their fixed order.
    void Write(const ServerDto& save);

protected:
    void Inject(engine::Resolver& resolver) override;
    void Awake() override;

private:
    engine::Task<> Restore();
    void SetButtonsInteractable(bool interactable);

    bool restoring_ = false;
    // Engine services.
    engine::Reachability* reachability_ = nullptr;
    engine::TaskScheduler* scheduler_ = nullptr;
    engine::PlayerPrefs* prefs_ = nullptr;
    // Application-wide, for the run.
    engine::Ref<CSceneManager> sceneManager;
    engine::Ref<PopupMessage> popupMessage;
    ServerConnectorExternalService* serverConnectorExternalService = nullptr;
    ServerDataReader* serverDataReader = nullptr;
    engine::Ref<ZubManager> zubManager;
    engine::Ref<GemManager> gemManager;
    engine::Ref<LevelOrderNumber> levelOrder;
    AvatarRepository* avatarRepository = nullptr;
    engine::Ref<FileRepository::GloryHallRepository> gloryHallRepository;
    engine::Ref<RateUsHistory> rateUsHistory;
    FileRepository::QuestRepository* questRepository = nullptr;
    ArenaRepository* arenaRepository = nullptr;
};

}  // namespace game
