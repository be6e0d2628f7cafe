#pragma once

#include "game/persistence/LegacyRepositories.h"
#include "game/persistence/PrefsRepository.h"
#include "game/persistence/ProgressionRepository.h"
#include "game/persistence/VexaLite.h"

namespace game {

// The database context: one repository per table, all over the same ORM. The static
// facades CPrefsManager and ProgressionManager reach it through Ins().
class QuorelContext {
public:
    explicit QuorelContext(const VexaLite& orm);
    ~QuorelContext();
    QuorelContext(const QuorelContext&) = delete;
    QuorelContext& operator=(const QuorelContext&) = delete;

    // The latest context; throws std::logic_error before one exists.
    static QuorelContext& Ins();

    bool IsDbInitialized() const { return orm_.IsDbInitialized(); }

    Concrete::AvatarShopRepository& AvatarShop() { return avatarShop_; }
    Concrete::ExtraWordRepository& ExtraWord() { return extraWord_; }
    Concrete::PrefsRepository& Prefs() { return prefs_; }
    Concrete::QuestRepository& Quest() { return quest_; }
    Concrete::GloryHallRepository& GloryHall() { return gloryHall_; }
    Concrete::ProgressionRepository& Progression() { return progression_; }

private:
    static QuorelContext* ins_;

    VexaLite orm_;
    Concrete::AvatarShopRepository avatarShop_;
    Concrete::ExtraWordRepository extraWord_;
    Concrete::PrefsRepository prefs_;
    Concrete::QuestRepository quest_;
    Concrete::GloryHallRepository gloryHall_;
    Concrete::ProgressionRepository progression_;
};

}  // namespace game
