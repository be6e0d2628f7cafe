/*
 * Keeps the number of free-coin videos used on the current local day and mirrors it, with the time
 * of saving, in two preference rows. Init loads the rows and hooks the save to pause and quit.
 * HasChance, both forms of UseChance and the save begin with StartTheDayAfresh, so yesterday's
 * count is dropped before it is read or written. The count and countDate_ belong together: a new
 * day changes both.
 */
#include "game/economy/FreeCoinAdCounter.h"

#include <charconv>
#include <optional>
#include <string>

#include "engine/platform/Log.h"
#include "engine/runtime/Runtime.h"
#include "game/core/Events/VexaObserver.h"
#include "game/core/GameRuntime.h"
#include "game/persistence/CPrefsManager.h"
#include "game/persistence/DurableStep.h"

namespace game {
namespace {

engine::LocalDateTime Now() {
    return GameRuntime::Get().GetLocalClock().Now();
}

// The whole text must be consumed: "2" gives 2, while "", " 2", "2x" and "-1" give nothing.
std::optional<std::int32_t> ParseCount(const std::string& text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

}  // namespace

void FreeCoinAdCounter::Init() {
    LoadChanceQuantity();
    Events::VexaObserver::OnPauseAndQuit(
        EventHandler(*this, &FreeCoinAdCounter::SaveFreeCoinAdCounter));
}

void FreeCoinAdCounter::LoadChanceQuantity() {
    const engine::LocalDateTime today = Now().Date();
    // The fresh-day state comes first, so each early return below leaves today's date with a count
    // of 0.
    countDate_ = today;
    _usedChanceQuantity = 0;
    const std::optional<std::string> time =
        CPrefsManager::Get(EPrefsType::TIME_OF_WATCHING_AD_FOR_FREE_COIN);
    if (!time || time->empty())
        return;
    const std::optional<engine::LocalDateTime> saved = engine::LocalDateTime::ParseIso(*time);
    if (!saved) {
        engine::Log::Warning("FreeCoinAdCounter: the saved time '" + *time +
                             "' cannot be read; taken as another day");
        return;
    }
    // Calendar dates are compared, not elapsed hours: a save at 23:59 read at 00:01 belongs to
    // another day.
    if (saved->Date() != today)
        return;
    const std::optional<std::string> quantity =
        CPrefsManager::Get(EPrefsType::QUANTITY_OF_WATCHING_AD_FOR_FREE_COIN);
    if (!quantity || quantity->empty())
        return;
    if (const std::optional<std::int32_t> count = ParseCount(*quantity)) {
        _usedChanceQuantity = *count;
    } else {
        engine::Log::Warning("FreeCoinAdCounter: the saved count '" + *quantity +
                             "' cannot be read; taken as 0");
    }
}

bool FreeCoinAdCounter::HasChance() {
    StartTheDayAfresh();
    return _usedChanceQuantity < kDailyChances;
}

void FreeCoinAdCounter::UseChance() {
    StartTheDayAfresh();
    ++_usedChanceQuantity;
    SaveFreeCoinAdCounter();
}

void FreeCoinAdCounter::UseChance(DurableStep& step) {
    StartTheDayAfresh();
    // The raised count goes into the step while memory keeps the old one, so a step that is
    // dropped leaves the chance unspent here.
    const std::int32_t used = _usedChanceQuantity + 1;
    step.SetPreferenceRow(ToString(EPrefsType::TIME_OF_WATCHING_AD_FOR_FREE_COIN),
                          Now().ToIsoString());
    step.SetPreferenceRow(ToString(EPrefsType::QUANTITY_OF_WATCHING_AD_FOR_FREE_COIN),
                          std::to_string(used));
    step.OnDone([this, used] { _usedChanceQuantity = used; });
}

void FreeCoinAdCounter::SaveFreeCoinAdCounter() {
    StartTheDayAfresh();
    // Both rows are written together because the loader accepts the count only beside a time from
    // today.
    CPrefsManager::Set(EPrefsType::TIME_OF_WATCHING_AD_FOR_FREE_COIN, Now().ToIsoString());
    CPrefsManager::Set(EPrefsType::QUANTITY_OF_WATCHING_AD_FOR_FREE_COIN,
                       std::to_string(_usedChanceQuantity));
}

void FreeCoinAdCounter::StartTheDayAfresh() {
    const engine::LocalDateTime today = Now().Date();
    if (today != countDate_) {
        countDate_ = today;
        _usedChanceQuantity = 0;
    }
}

}  // namespace game
