/*
 * Fills the profile labels from the managers and the glory hall repository. UiSyncNicknameChange
 * alone writes on an event; the other widgets read their value in Start and do not follow later
 * changes. They all write through the Show helper.
 */
#include "game/economy/ProfileWidgets.h"

#include <string>

#include "engine/di/Resolver.h"
#include "engine/ui/Text.h"
#include "game/core/Defaults.h"
#include "game/core/Observer/VexaObserver.h"
#include "game/core/ObserverKey.h"
#include "game/core/Progression.h"
#include "game/economy/LegacyIdentity.h"
#include "game/economy/NicknameManager.h"
#include "game/persistence/GloryHallRepository.h"
#include "game/persistence/ProgressionManager.h"

namespace game {
namespace {

// A null label is skipped, so the widgets need no check of their own.
void Show(const engine::Ref<engine::Text>& field, std::string value) {
    if (engine::Text* text = field.Get())
        text->SetText(std::move(value));
}

}  // namespace

void UiSyncNickname::Start() {
    Show(nickName, NicknameManager::Ins().Nickname());
}

void UiSyncNicknameChange::Start() {
    Observer::VexaObserver::Listen(ObserverKey::OnProfileNicknameChange,
                                   EventHandler(*this, &UiSyncNicknameChange::Redraw));
}

// ProfileNicknameChanger stores the nickname before it fires the event, so this reads the new one.
void UiSyncNicknameChange::Redraw() {
    Show(nickName, NicknameManager::Ins().Nickname());
}

void UiSyncUsername::Start() {
    Show(text, UserNameManager::Ins().Username());
}

void UiSyncOfflineLevelQuantity::Start() {
    // Every Mode other than WordGame reads the Sudoku counter.
    Show(text, ProgressionManager::GetStr(Mode == EOfflineGameMode::WordGame
                                              ? Progression::PLAYING_OFFLINE
                                              : Progression::OFFLINE_SUDOKU_LEVEL));
}

void UiSyncOnlinePlayQuantity::Start() {
    Show(text, ProgressionManager::GetStr(Progression::PLAYING_ONLINE));
}

void UiSyncHonorName::Inject(engine::Resolver& resolver) {
    gloryHallRepository = &resolver.Resolve<FileRepository::GloryHallRepository>();
}

void UiSyncHonorName::Start() {
    const auto* repository = gloryHallRepository.Get();
    // A missing repository and a missing selection both give an empty optional, so both end in the
    // default title below.
    const auto selected = repository ? repository->GetSelectedTitle() : std::nullopt;
    Show(honorName, selected ? selected->Title : std::string(Defaults::HONOR_NAME));
}

}  // namespace game
