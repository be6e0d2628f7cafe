/*
 * Keeps the avatar catalogue, the bought list and the avatar in use, and writes the last two to
 * player prefs. A coroutine started by the constructor fills them in once the database is ready,
 * merging legacy rows, stored values and the free avatars. Until it sets loaded_, changes wait in
 * beforeLoad_; afterwards WhenLoaded applies each at once and saves. Purchase stays outside that
 * queue because it must settle the wallet and the list together.
 */
#include "game/economy/AvatarRepository.h"

#include <algorithm>
#include <exception>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/Status.h"
#include "game/economy/AvatarRecords.h"
#include "game/economy/ZubManager.h"
#include "game/persistence/ContentJson.h"
#include "game/persistence/PrefsJson.h"
#include "game/persistence/QuorelContext.h"
#include "game/persistence/WaitForDatabase.h"

namespace game {

// initialization_ is the last member declared, so the lists, the flag and the queue that
// Initialize uses are constructed before it starts.
AvatarRepository::AvatarRepository(QuorelContext& quorelContext, engine::PlayerPrefs& prefs,
                                   engine::TaskScheduler& scheduler)
    : quorelContext(quorelContext),
      prefs_(prefs),
      scheduler_(scheduler),
      initialization_(Initialize()) {}

engine::Task<> AvatarRepository::Initialize() {
    try {
        auto load = LoadContentJson(kAssetKey);
        const nlohmann::json json = co_await std::move(load);
        avatarList = ParseAvatarCatalogue(json);
    } catch (const engine::OperationCanceledException&) {
        // Cancellation ends the whole load with loaded_ still false, so nothing is written; any
        // other failure here costs only the catalogue.
        throw;
    } catch (const std::exception& e) {
        engine::Log::Error(
            std::string("AvatarRepository: the avatar catalogue cannot be loaded: ") + e.what());
    }

    auto database = WaitForDatabase(scheduler_, quorelContext);
    co_await std::move(database);
    const bool hadLegacyRows = ReadLegacyTable();

    std::vector<std::string> stored;
    LoadPrefsJson(prefs_, boughtPrefKey, [&stored](const nlohmann::json& json) {
        stored = TextsOf(json, "bought avatar");
    });
    // AddBought skips skus already present, so legacy rows keep their place in front: legacy B
    // with stored A, B gives B, A. A sku stored twice comes back once.
    for (const std::string& sku : stored)
        AddBought(sku);
    // The key wins over the legacy table, also when it is empty.
    if (prefs_.HasKey(ownedPrefKey))
        ownedAvatar = prefs_.GetString(ownedPrefKey);
    AddBought(std::string(kFreeMale));
    AddBought(std::string(kFreeFemale));

    loaded_ = true;
    // loaded_ is already true and the queue is swapped out first, so a change that calls
    // WhenLoaded runs directly and doesn't grow the vector being walked. The changes don't save by
    // themselves; the one Save below covers them all.
    for (const auto& change : std::exchange(beforeLoad_, {}))
        change();
    Save();
    // The table is emptied only once what it held is on the disk in prefs; until then
    // the next start carries it over again.
    if (hadLegacyRows) {
        if (prefs_.Save()) {
            quorelContext.AvatarShop().Truncate();
        } else {
            engine::Log::Warning(
                "AvatarRepository: the legacy avatars are kept until they can be saved");
        }
    }
}

bool AvatarRepository::ReadLegacyTable() {
    const std::vector<AvatarShopDAO> rows = quorelContext.AvatarShop().GetAll();
    bool ownedFound = false;
    for (const AvatarShopDAO& row : rows) {
        // An owned row counts as bought too, and the first owned row decides the avatar in use.
        const bool owned = row.Status == Status::OWNED;
        if (!owned && row.Status != Status::BOUGHT)
            continue;
        AddBought(row.Sku);
        if (owned && !ownedFound) {
            ownedAvatar = row.Sku;
            ownedFound = true;
        }
    }
    // Rows of any status count, so a table holding nothing to carry over is emptied as well.
    return !rows.empty();
}

void AvatarRepository::AddBought(const std::string& sku) {
    if (!IsBought(sku))
        boughtItems.push_back(sku);
}

std::optional<AvatarData> AvatarRepository::Find(std::string_view sku) const {
    const auto it = std::find_if(avatarList.begin(), avatarList.end(),
                                 [sku](const AvatarData& avatar) { return avatar.Sku == sku; });
    if (it == avatarList.end())
        return std::nullopt;
    return *it;
}

bool AvatarRepository::IsBought(std::string_view sku) const {
    return std::find(boughtItems.begin(), boughtItems.end(), sku) != boughtItems.end();
}

void AvatarRepository::WhenLoaded(std::function<void()> change) {
    if (!loaded_) {
        beforeLoad_.push_back(std::move(change));
        return;
    }
    change();
    Save();
}

void AvatarRepository::Buy(std::string sku) {
    WhenLoaded([this, sku = std::move(sku)] { boughtItems.push_back(sku); });
}

void AvatarRepository::Own(std::string sku) {
    SetOwnedAvatar(std::move(sku));
}

void AvatarRepository::SetOwnedAvatar(std::string sku) {
    WhenLoaded([this, sku = std::move(sku)] { ownedAvatar = sku; });
}

void AvatarRepository::SetBoughtAvatars(std::optional<std::vector<std::string>> boughtAvatars) {
    if (!boughtAvatars) {
        engine::Log::Warning(
            "AvatarRepository: the restore has no bought avatars; kept as they are");
        return;
    }
    WhenLoaded([this, skus = std::move(*boughtAvatars)] { boughtItems = skus; });
}

void AvatarRepository::Save() {
    if (!loaded_)
        return;
    // This only sets the values in prefs; Purchase and the legacy carry-over call prefs_.Save()
    // themselves when they need them on disk. With the replace handler, invalid UTF-8 in a sku
    // becomes a replacement character, where the default handler would throw.
    prefs_.SetString(
        boughtPrefKey,
        nlohmann::json(boughtItems).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    prefs_.SetString(ownedPrefKey, ownedAvatar);
}

bool AvatarRepository::Purchase(const AvatarData& item, ZubManager& wallet) {
    if (!loaded_) {
        engine::Log::Warning("AvatarRepository: '" + item.Sku +
                             "' cannot be bought before the avatars have loaded");
        return false;
    }
    // The bought check comes first, so a repeated purchase never reaches the wallet. With loaded_
    // true, Buy appends at once; a queued one would let the save below store the reduced balance
    // without the avatar.
    if (IsBought(item.Sku) || !wallet.Reduce(item.Fee))
        return false;
    Buy(item.Sku);
    prefs_.Save();
    return true;
}

}  // namespace game
