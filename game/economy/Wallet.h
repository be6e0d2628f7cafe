#pragma once

#include <cstdint>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"
#include "engine/tasks/Task.h"
#include "game/persistence/EPrefsType.h"

namespace engine {
class PlayerPrefs;
class TaskScheduler;
}  // namespace engine

namespace game {

class DurableStep;
class QuorelContext;

// One currency's balance for the whole run: kept in memory, written to its
// player-prefs key on every change, announced on the event bus as decimal text.
// The first load moves a balance still kept in the legacy preference row.
class Wallet : public engine::Component, public engine::Injectable {
public:
    // Until the first load has run the balance reads 0.
    int Quantity() const { return balance_; }

    // Adds (a negative value takes away), announces, then saves. The balance
    // stops at the ends of its 32 bits instead of wrapping round.
    void Add(int value);
    // Only when the balance stays 0 or more: subtracts, announces, saves, and
    // answers true. Otherwise nothing happens at all and the answer is false.
    bool Reduce(int value);
    // Replaces and saves without announcing (a restored cloud save).
    void Set(int newValue);

    // The same as parts of a step that changes other stores too: the balance and its
    // key change only once the step holds. Nothing is announced; UpdateHud does that
    // when the caller wants it. Several changes in one step add up.
    void Add(DurableStep& step, int value);
    // False, and nothing planned, when the balance the step leaves would go below 0.
    bool Reduce(DurableStep& step, int value);
    // A prize shown in a popup: credited with the step, but shown to the player (in
    // the announcements and the widgets) only once Reveal is called for it.
    void AddUnannounced(DurableStep& step, int value);
    void Reveal(int value);
    // The balance as the player sees it: less the prizes still in their popups.
    int ShownQuantity() const { return Clamp(std::int64_t{balance_} - unannounced_); }
    // Fires the event key with the shown balance as decimal text.
    void UpdateHud();
    void Save();

    bool IsLoaded() const { return loaded_; }

protected:
    struct Settings {
        std::string_view prefKey;
        EPrefsType legacyRow;
        int defaultBalance;  // when the legacy row is empty or missing
        std::string_view eventKey;
    };

    explicit Wallet(Settings settings) : settings_(settings) {}

    void Inject(engine::Resolver& resolver) override;
    // Amount <= balance.
    bool Covers(double amount) const { return amount <= static_cast<double>(balance_); }
    // Starts the first load, bound to this component.
    void StartLoad();
    engine::Task<> LoadBalance();

private:
    static int Clamp(std::int64_t value);
    // The balance as the step leaves it so far.
    int Planned(const DurableStep& step) const;
    void Plan(DurableStep& step, int balance, int unannounced = 0);

    Settings settings_;
    int balance_ = 0;
    std::int64_t unannounced_ = 0;  // credited prizes whose popups have not closed
    bool loaded_ = false;
    engine::PlayerPrefs* prefs_ = nullptr;        // engine service, outlives the run's objects
    engine::TaskScheduler* scheduler_ = nullptr;  // engine service
    QuorelContext* quorelContext_ = nullptr;      // same container, lives for the run
};

}  // namespace game
