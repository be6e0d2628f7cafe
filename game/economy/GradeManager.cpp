/*
 * Holds the grade in memory, computed at load from the PLAYING_OFFLINE progression, and announces
 * changes to the HUD slot before firing the level-up event.
 */
#include "game/economy/GradeManager.h"

#include "game/core/Observer/VexaObserver.h"
#include "game/core/ObserverKey.h"
#include "game/core/Progression.h"
#include "game/economy/XpManager.h"
#include "game/persistence/ProgressionManager.h"

namespace game {

void GradeManager::Load() {
    Grade = XpManager::Calculate(ProgressionManager::Get(Progression::PLAYING_OFFLINE)).grade;
}

void GradeManager::AddOne() {
    ++Grade;
    UpdateHud();
}

void GradeManager::UpdateHud() {
    hudSync_(std::to_string(Grade));
    Observer::VexaObserver::Fire(ObserverKey::OnLevelUp);
}

void GradeManager::CheckWithBackend(int grade) {
    // A lower grade is ignored: 5 against a current 7 leaves 7.
    if (grade > Grade)
        Grade = grade;
}

}  // namespace game
