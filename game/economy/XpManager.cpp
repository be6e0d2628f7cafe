/*
 * Gathers XP and turns what exceeds the maximum into grades. Init derives the starting XP from two
 * progression counters; Add raises it, runs the level-up loop and calls both HUD callbacks. The
 * grade itself lives in GradeManager, so the maximum is computed again from there after each
 * level-up.
 */
#include "game/economy/XpManager.h"

#include "game/core/Observer/VexaObserver.h"
#include "game/core/ObserverKey.h"
#include "game/core/Progression.h"
#include "game/economy/GradeManager.h"
#include "game/persistence/ProgressionManager.h"

namespace game {

// Level 8 gives 70 XP: grades 1, 2 and 3 use up 10, 20 and 30, which leaves grade 4 with 10 XP.
XpManager::GradeAndXp XpManager::Calculate(int lastUnlockedOfflineLevel) {
    long long xp = (static_cast<long long>(lastUnlockedOfflineLevel) - 1) * 10;
    int grade = 1;
    while (xp >= static_cast<long long>(grade) * 10) {
        xp -= static_cast<long long>(grade) * 10;
        ++grade;
    }
    return {grade, xp};
}

void XpManager::Init() {
    const int levels = ProgressionManager::Get(Progression::PLAYING_OFFLINE) +
                       ProgressionManager::Get(Progression::OFFLINE_SUDOKU_LEVEL);
    quantity_ = static_cast<double>(Calculate(levels).xp);
    maxXpInGrade_ = GradeManager::Ins().Grade * 10.0;
    Observer::VexaObserver::Listen(ObserverKey::OnLevelUp,
                                   EventHandler(*this, &XpManager::CheckForLevelUp));
}

void XpManager::Add(int value) {
    quantity_ += value;
    CheckForLevelUp();
    UpdateHud();
}

void XpManager::CheckForLevelUp(const EventArg&) {
    if (checking_)
        return;
    checking_ = true;
    // Clears the flag however the function ends, an exception included; a flag left set would
    // block every later level-up.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{checking_};
    GradeManager& grades = GradeManager::Ins();
    while (quantity_ >= maxXpInGrade_) {
        // The old maximum comes off before the grade rises. At grade 1 with 35 XP, 10 and then 20
        // are taken, leaving 5 XP at grade 3 with a maximum of 30.
        quantity_ -= maxXpInGrade_;
        ++grades.Grade;
        grades.UpdateHud();
        maxXpInGrade_ = grades.Grade * 10.0;
    }
}

void XpManager::UpdateHud() {
    textHudSync_(quantity_, maxXpInGrade_);
    sliderHudSync_(quantity_, maxXpInGrade_);
}

}  // namespace game
