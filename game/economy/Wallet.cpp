/*
 * Changes a balance along two paths. The direct methods set the field and write the prefs at once;
 * those taking a DurableStep put the new value into the step and touch the fields only in its
 * OnDone callback. Prizes not yet revealed are counted apart, and the HUD event carries the
 * balance less that count. LoadBalance fills the balance from the prefs key or, without one, from
 * the legacy row; all of this needs Inject first.
 */
#include "game/economy/Wallet.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/di/Resolver.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Ref.h"
#include "engine/tasks/TaskScheduler.h"
#include "game/core/Observer/VexaObserver.h"
#include "game/economy/LegacyNumber.h"
#include "game/persistence/CPrefsManager.h"
#include "game/persistence/DurableStep.h"
#include "game/persistence/QuorelContext.h"

namespace game {

void Wallet::Inject(engine::Resolver& resolver) {
    prefs_ = &resolver.Resolve<engine::PlayerPrefs>();
    scheduler_ = &resolver.Resolve<engine::TaskScheduler>();
    quorelContext_ = &resolver.Resolve<QuorelContext>();
}

// Takes a 64-bit value so that the caller's sum cannot overflow before it is checked: 2147483647 +
// 5 arrives as 2147483652 and comes back as 2147483647.
int Wallet::Clamp(std::int64_t value) {
    constexpr std::int64_t low = std::numeric_limits<int>::min();
    constexpr std::int64_t high = std::numeric_limits<int>::max();
    return static_cast<int>(value < low ? low : (value > high ? high : value));
}

void Wallet::Add(int value) {
    balance_ = Clamp(std::int64_t{balance_} + value);
    UpdateHud();
    Save();
}

bool Wallet::Reduce(int value) {
    // With a balance of 100, taking 100 leaves 0 and succeeds, while 101 gives -1 and is refused.
    // A negative value raises the balance, which is why the result is still clamped.
    const std::int64_t rest = std::int64_t{balance_} - value;
    if (rest < 0)
        return false;
    balance_ = Clamp(rest);
    UpdateHud();
    Save();
    return true;
}

void Wallet::Set(int newValue) {
    balance_ = newValue;
    Save();
}

// Reads back what earlier calls put into the same step, so that changes chain: from 100 in memory,
// adding 20 plans 120, and reducing by 50 then plans 70. A step that has not touched the key
// starts from the balance in memory.
int Wallet::Planned(const DurableStep& step) const {
    return step.PlannedInt(settings_.prefKey).value_or(balance_);
}

void Wallet::Plan(DurableStep& step, int balance, int unannounced) {
    step.SetInt(settings_.prefKey, balance);
    // The Ref makes the callback do nothing if the wallet is gone by then. The unannounced part is
    // added, not assigned, so several prizes in one step sum up.
    step.OnDone([wallet = engine::Ref<Wallet>(this), balance, unannounced] {
        if (Wallet* held = wallet.Get()) {
            held->balance_ = balance;
            held->unannounced_ += unannounced;
        }
    });
}

void Wallet::Add(DurableStep& step, int value) {
    Plan(step, Clamp(std::int64_t{Planned(step)} + value));
}

bool Wallet::Reduce(DurableStep& step, int value) {
    const std::int64_t rest = std::int64_t{Planned(step)} - value;
    if (rest < 0)
        return false;
    Plan(step, Clamp(rest));
    return true;
}

void Wallet::AddUnannounced(DurableStep& step, int value) {
    const int before = Planned(step);
    const int after = Clamp(std::int64_t{before} + value);
    // Holds back only what the clamp let through: at 2147483640 a prize of 10 raises the balance
    // by 7, so 7 are held back and the shown balance stays the same.
    Plan(step, after, after - before);
}

void Wallet::Reveal(int value) {
    // Stops at 0: with 30 held back, revealing 50 leaves 0. A negative count would show the player
    // more than the balance.
    unannounced_ = std::max<std::int64_t>(0, unannounced_ - value);
    UpdateHud();
}

void Wallet::UpdateHud() {
    Observer::VexaObserver::Fire(settings_.eventKey, EventArg(std::to_string(ShownQuantity())));
}

void Wallet::Save() {
    prefs_->SetInt(settings_.prefKey, balance_);
}

void Wallet::StartLoad() {
    LoadBalance().BindTo(engine::Ref<engine::Object>(this)).Forget();
}

engine::Task<> Wallet::LoadBalance() {
    // An existing key wins over the legacy row and needs no database. The Save at the end of the
    // move creates the key, so later loads end in this branch.
    if (prefs_->HasKey(settings_.prefKey)) {
        // A balance is never below 0. One stored as no number is kept aside under
        // "<key>.unreadable" before the wallet starts from 0, so the next save does
        // not destroy it.
        const std::optional<std::int32_t> stored = prefs_->ReadInt(settings_.prefKey, 0);
        if (!stored) {
            const std::string aside = std::string(settings_.prefKey) + ".unreadable";
            // HasKey has just found the key, so the lookup has an entry to dereference.
            prefs_->Set(aside, prefs_->AllValues().find(settings_.prefKey)->second);
            engine::Log::Error("Wallet: the unreadable balance is kept as '" + aside +
                               "'; the balance starts from 0");
        }
        balance_ = stored.value_or(0);
        loaded_ = true;
        co_return;
    }
    // The legacy row is read only once the database is initialized; this checks again each frame.
    while (!quorelContext_->IsDbInitialized())
        co_await scheduler_->NextFrame();
    const std::optional<std::string> legacy = CPrefsManager::Get(settings_.legacyRow);
    int balance = settings_.defaultBalance;
    if (legacy && !legacy->empty()) {
        const std::optional<int> parsed = ParseLegacyInt(*legacy);
        if (!parsed) {
            // Left for the next start to try again; nothing is written.
            engine::Log::Error("Wallet: the legacy row " +
                               std::string(ToString(settings_.legacyRow)) + " holds '" + *legacy +
                               "', which is not a whole number");
            co_return;
        }
        if (*parsed < 0)
            engine::Log::Warning("Wallet: the legacy row " +
                                 std::string(ToString(settings_.legacyRow)) + " holds " +
                                 std::to_string(*parsed) + "; a balance starts from 0");
        // A legacy 250 is taken as it is, and -5 becomes 0. A missing or empty row skips this and
        // keeps the default.
        balance = std::max(0, *parsed);
    }
    balance_ = balance;
    Save();
    loaded_ = true;
}

}  // namespace game
