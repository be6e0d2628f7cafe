/*
 * Resets the daily counters and quests when the stored day is not today's. Start launches one task
 * that waits for the database, asks IsNewDay, resets if needed and then stores the current time.
 * That stored time is what the next start compares with, so the question has to come before the
 * write.
 */
#include "game/meta/DailyQuestReset.h"

#include <string>

#include "engine/di/Resolver.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Runtime.h"
#include "engine/tasks/TaskScheduler.h"
#include "game/core/TimeManager.h"
#include "game/persistence/QuestRepository.h"
#include "game/persistence/QuorelContext.h"
#include "game/persistence/WaitForDatabase.h"

namespace game {

void DailyQuestReset::Inject(engine::Resolver& resolver) {
    questRepository = &resolver.Resolve<FileRepository::QuestRepository>();
    quorelContext_ = &resolver.Resolve<QuorelContext>();
    prefs_ = &resolver.Resolve<engine::PlayerPrefs>();
    scheduler_ = &resolver.Resolve<engine::TaskScheduler>();
}

void DailyQuestReset::Start() {
    ResetIfNewDay().BindTo(engine::Ref<engine::Object>(this)).Forget();
}

std::optional<bool> DailyQuestReset::IsNewDaySince(std::string_view recorded,
                                                   const engine::LocalDateTime& now) {
    if (recorded.empty())
        return std::nullopt;
    const std::optional<engine::LocalDateTime> day = engine::LocalDateTime::ParseIso(recorded);
    if (!day) {
        engine::Log::Warning("DailyQuestReset: the recorded day '" + std::string(recorded) +
                             "' cannot be read");
        return std::nullopt;
    }
    // Dates are compared, not elapsed time: 23:59 and 00:01 two minutes later are different days.
    // A clock set back to an earlier date also counts as a new day.
    return day->Date() != now.Date();
}

engine::Task<> DailyQuestReset::ResetIfNewDay() {
    co_await scheduler_->Delay(kStartDelaySeconds, engine::TimeBase::Real);
    // The counters live in the database, which may still be opening.
    auto database = WaitForDatabase(*scheduler_, *quorelContext_);
    co_await std::move(database);
    // Judged after the waits, so a midnight that passes while the database opens is noticed.
    if (IsNewDay()) {
        quorelContext_->Progression().ResetDailyProgression();
        questRepository->ResetDailyQuests();
    }
    // Last, so that a reset cut short is made again at the next start.
    prefs_->SetString(prefKey, GetRuntime().GetLocalClock().Now().ToIsoString());
}

bool DailyQuestReset::IsNewDay() {
    const engine::LocalDateTime now = GetRuntime().GetLocalClock().Now();
    // The condition tests whether there is an answer, not what it is: a known "same day" returns
    // false here and does not fall through to the previous play time. An empty or unreadable
    // record does fall through, and the write that follows in ResetIfNewDay replaces it.
    if (const std::optional<bool> known = IsNewDaySince(prefs_->GetString(prefKey), now))
        return *known;
    return TimeManager::IsADayPassedFromPreviousPlay();
}

}  // namespace game
