/*
 * Keeps one visited flag per network in the player prefs. Construction calls Initialize, which
 * waits for the database and then copies over the flags found in the preference rows. Until that
 * copy is done, a flag held only in those rows still reads as unused.
 */
#include "game/persistence/SocialMediaRepository.h"

#include "game/persistence/DurableStep.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/persistence/CPrefsManager.h"
#include "game/persistence/WaitForDatabase.h"

namespace game {

// Initialize uses the three references, so initialization_ must stay the last member declared:
// members are initialized in declaration order.
SocialMediaRepository::SocialMediaRepository(QuorelContext& quorelContext,
                                             engine::PlayerPrefs& prefs,
                                             engine::TaskScheduler& scheduler)
    : quorelContext(quorelContext),
      prefs_(prefs),
      scheduler_(scheduler),
      initialization_(Initialize()) {}

engine::Task<> SocialMediaRepository::Initialize() {
    auto database = WaitForDatabase(scheduler_, quorelContext);
    // The flags below come from the preference rows, so they are asked for only after this wait.
    co_await std::move(database);
    if (CPrefsManager::Has(EPrefsType::IS_USED_INSTAGRAM))
        SaveInstagram();
    if (CPrefsManager::Has(EPrefsType::IS_USED_TELEGRAM))
        SaveTelegram();
    if (CPrefsManager::Has(EPrefsType::IS_USED_RUBIKA))
        SaveRubika();
}

bool SocialMediaRepository::IsUsedInstagram() const {
    return prefs_.HasKey(instagramPrefKey);
}

bool SocialMediaRepository::IsUsedTelegram() const {
    return prefs_.HasKey(telegramPrefKey);
}

bool SocialMediaRepository::IsUsedRubika() const {
    return prefs_.HasKey(rubikaPrefKey);
}

void SocialMediaRepository::SaveInstagram() {
    prefs_.SetString(instagramPrefKey, "true");
}

void SocialMediaRepository::SaveTelegram() {
    prefs_.SetString(telegramPrefKey, "true");
}

void SocialMediaRepository::SaveRubika() {
    prefs_.SetString(rubikaPrefKey, "true");
}

// Writes the same key through the step instead of prefs_; it touches no member, so it can be
// static and needs no repository instance.
void SocialMediaRepository::SaveInstagram(DurableStep& step) {
    step.SetString(instagramPrefKey, "true");
}

void SocialMediaRepository::SaveTelegram(DurableStep& step) {
    step.SetString(telegramPrefKey, "true");
}

void SocialMediaRepository::SaveRubika(DurableStep& step) {
    step.SetString(rubikaPrefKey, "true");
}

}  // namespace game
