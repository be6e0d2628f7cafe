/*
 * Chooses one of the numbered level-order tables, remembers the choice in the preferences and maps
 * a level number to a stored level's id. Start and Set both run Initialize, which waits for the
 * database, settles num_ in ChooseNum and then fills orders_ from the asset named by that number.
 * GetRandomId reads orders_ and answers 1 until a table has loaded.
 */
#include "game/economy/LevelOrderNumber.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/di/Resolver.h"
#include "engine/platform/JsonNumbers.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Ref.h"
#include "engine/tasks/TaskScheduler.h"
#include "game/core/AddressableLables.h"
#include "game/core/VexaAddressables.h"
#include "game/economy/LegacyNumber.h"
#include "game/persistence/CPrefsManager.h"
#include "game/persistence/QuorelContext.h"

namespace game {
namespace {
constexpr double kDbPollSeconds = 0.01;
}

void LevelOrderNumber::Inject(engine::Resolver& resolver) {
    prefs_ = &resolver.Resolve<engine::PlayerPrefs>();
    scheduler_ = &resolver.Resolve<engine::TaskScheduler>();
    random_ = &resolver.Resolve<engine::Random>();
    quorelContext_ = &resolver.Resolve<QuorelContext>();
}

void LevelOrderNumber::Start() {
    Initialize().BindTo(engine::Ref<engine::Object>(this)).Forget();
}

// A table entry holds a place within a block, and an id is the entry's position counted from 1.
// The level is split into a place and a block, and the scan looks for that place's occurrence
// number block, counted from 0. Level kBlock + 2 has place 2 and block 1, so it gets the position
// of the second entry equal to 2.
int LevelOrderNumber::GetRandomId(int selectedLevel) const {
    if (!orders_) {
        engine::Log::Warning("LevelOrderNumber: level " + std::to_string(selectedLevel) +
                             " asked for before the level order was loaded; using level 1");
        return 1;
    }
    if (selectedLevel < 1) {
        engine::Log::Warning("LevelOrderNumber: level " + std::to_string(selectedLevel) +
                             " does not exist; using level 1");
        selectedLevel = 1;
    }
    int place = selectedLevel % kBlock;
    int block = selectedLevel / kBlock;
    // A multiple of kBlock is the last place of the block before: level kBlock first gives place
    // 0, block 1 and becomes place kBlock, block 0.
    if (place == 0) {
        place = kBlock;
        --block;
    }
    int seen = 0;
    int last = -1;
    for (std::size_t p = 0; p < orders_->size(); ++p) {
        if ((*orders_)[p] != place)
            continue;
        if (seen == block)
            return static_cast<int>(p) + 1;
        // Remembers the latest match as the fallback for levels beyond the table.
        last = static_cast<int>(p);
        ++seen;
    }
    // The table has no entry for this place, so there is no block to repeat.
    if (last < 0)
        return 1;
    // Past the stored levels: the hardest block of this order is played again
    // for every block after it, rather than the first level paid as the newest.
    if (!pastStoredLevelsLogged_) {
        // The flag keeps later calls from logging the same message again.
        pastStoredLevelsLogged_ = true;
        engine::Log::Info("LevelOrderNumber: level " + std::to_string(selectedLevel) +
                          " is past the " + std::to_string(orders_->size()) +
                          " stored levels; from here on the last block of the order repeats");
    }
    return last + 1;
}

void LevelOrderNumber::Set(int newValue) {
    if (!InRange(newValue)) {
        engine::Log::Error("LevelOrderNumber: refused level order " + std::to_string(newValue) +
                           "; it must be from 1 to 50");
        return;
    }
    num_ = newValue;
    // Saved before Initialize, because ChooseNum reads the preference again and would otherwise
    // bring the former number back.
    Save();
    Initialize().BindTo(engine::Ref<engine::Object>(this)).Forget();
}

void LevelOrderNumber::Save() {
    prefs_->SetInt(prefKey, num_);
}

engine::Task<> LevelOrderNumber::Initialize() {
    // ChooseNum may read the legacy row, which needs the open database.
    while (!quorelContext_->IsDbInitialized())
        co_await scheduler_->Delay(kDbPollSeconds);
    // False means the legacy row could not be read as a number; no table is loaded then, and
    // orders_ stays as it was.
    if (!ChooseNum())
        co_return;
    co_await LoadOrders();
}

bool LevelOrderNumber::ChooseNum() {
    // The preference wins over the legacy row, which is consulted only while the key is absent.
    if (prefs_->HasKey(prefKey)) {
        // Stored as no whole number: ReadInt has said so.
        const std::optional<std::int32_t> stored = prefs_->ReadInt(prefKey);
        if (stored && InRange(*stored)) {
            num_ = *stored;
            return true;
        }
        if (stored)
            engine::Log::Error("LevelOrderNumber: the stored level order " +
                               std::to_string(*stored) + " names no table; choosing a new one");
    } else if (const auto legacy = CPrefsManager::Get(EPrefsType::LevelOrderNumber);
               legacy && !legacy->empty()) {
        const std::optional<int> parsed = ParseLegacyInt(*legacy);
        if (!parsed) {
            engine::Log::Error("LevelOrderNumber: the legacy row LevelOrderNumber holds '" +
                               *legacy + "', which is not a whole number");
            // Nothing is saved here, so the next start examines the same row again.
            return false;
        }
        if (InRange(*parsed)) {
            num_ = *parsed;
            // Copies the legacy choice into the preferences, so the next run takes the first
            // branch.
            Save();
            return true;
        }
        engine::Log::Error("LevelOrderNumber: the legacy level order " + std::to_string(*parsed) +
                           " names no table; choosing a new one");
    }
    // Reached when nothing is stored or the stored number is out of range. The bound is kLast + 1
    // so that kLast itself can be drawn.
    num_ = random_->NextInt(kFirst, kLast + 1);
    Save();
    return true;
}

engine::Task<> LevelOrderNumber::LoadOrders() {
    const std::string key = std::to_string(num_);
    std::vector<std::string> labels{std::string(AddressableLables::LEVEL_ORDER)};
    std::shared_ptr<const engine::TextAsset> asset;
    try {
        auto load = VexaAddressables::LoadUnique<engine::TextAsset>(key, std::move(labels));
        asset = co_await std::move(load);
    } catch (const engine::OperationCanceledException&) {
        // Cancellation is passed on to the task's owner instead of being logged as a failed load.
        throw;
    } catch (const std::exception& e) {
        engine::Log::Error("LevelOrderNumber: level order " + key +
                           " could not be loaded: " + e.what());
        co_return;
    }
    try {
        // Assigned after the whole text has parsed, so a bad table leaves the earlier orders_ in
        // place.
        orders_ = ParseOrders(asset->text);
    } catch (const std::exception& e) {
        engine::Log::Error("LevelOrderNumber: level order " + key +
                           " is not a list of lists of whole numbers: " + e.what());
    }
}

// Joins the rows into one list, since ids count positions across row ends: [[3,1],[2]] becomes 3,
// 1, 2. An empty row adds nothing, and malformed JSON throws to LoadOrders.
std::vector<int> LevelOrderNumber::ParseOrders(std::string_view text) {
    const nlohmann::json rows = nlohmann::json::parse(text);
    if (!rows.is_array())
        throw std::runtime_error("not a list");
    std::vector<int> flat;
    for (const auto& row : rows) {
        if (!row.is_array())
            throw std::runtime_error("a row is not a list");
        for (const auto& entry : row) {
            // Range-checked: converting 1e10 to int is undefined behaviour.
            const std::optional<int> level = engine::WholeNumberIn<int>(entry);
            if (!level)
                throw std::runtime_error("an entry is no whole number within range");
            flat.push_back(*level);
        }
    }
    return flat;
}

}  // namespace game
