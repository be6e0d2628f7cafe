#pragma once

#include <optional>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/runtime/Clocks.h"
#include "engine/runtime/Component.h"
#include "engine/tasks/Task.h"

namespace engine {
class PlayerPrefs;
class TaskScheduler;
}  // namespace engine

namespace game {

class QuorelContext;
namespace FileRepository {
class QuestRepository;
}

// The load screen's daily reset: on the first start of a calendar day the daily
// progression counters go back to 0, and so do the daily quests that run on them.
//
// It waits for the database, and it records the day the daily counters belong
// to: the reset happens once per calendar day whatever the restarts, crashes and
// nights in between (a run that crossed midnight is reset at the next start).
// Where nothing is recorded yet, the day is told as before, from the previous
// play time.
class DailyQuestReset final : public engine::Component, public engine::Injectable {
public:
    // When the daily counters were last known to be that day's.
    static constexpr std::string_view prefKey = "daily-progress-day";
    static constexpr double kStartDelaySeconds = 0.1;

    // Whether the recorded day (as stored; empty: none) is not today's date.
    // Nothing when that cannot be told: none stored, or a text that cannot be read.
    static std::optional<bool> IsNewDaySince(std::string_view recorded,
                                             const engine::LocalDateTime& now);

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;

private:
    engine::Task<> ResetIfNewDay();
    bool IsNewDay();

    FileRepository::QuestRepository* questRepository = nullptr;  // application-wide
    QuorelContext* quorelContext_ = nullptr;
    engine::PlayerPrefs* prefs_ = nullptr;  // engine services
    engine::TaskScheduler* scheduler_ = nullptr;
};

}  // namespace game
