#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tasks/Task.h"
#include "game/persistence/IAvatarCatalog.h"

namespace engine {
class PlayerPrefs;
class TaskScheduler;
}  // namespace engine

namespace game {

class QuorelContext;
class ZubManager;

// The avatars: the catalogue of the content asset "avatar-shop-items", the skus the
// player has bought (player prefs "bought-avatars", a JSON array) and the one in use
// ("owned-avatar", empty while none is chosen). The two free avatars are always bought.
//
// The first load starts when the repository is made. It reads what was bought whether
// or not the catalogue loads, and nothing is saved before it ends: changes made
// earlier are applied, in order, right after it.
class AvatarRepository final : public IAvatarCatalog {
public:
    static constexpr const char* kAssetKey = "avatar-shop-items";
    static constexpr std::string_view boughtPrefKey = "bought-avatars";
    static constexpr std::string_view ownedPrefKey = "owned-avatar";
    static constexpr std::string_view kFreeMale = "Male_Modern_1";
    static constexpr std::string_view kFreeFemale = "Female_Modern_5";

    // All three live for the run.
    AvatarRepository(QuorelContext& quorelContext, engine::PlayerPrefs& prefs,
                     engine::TaskScheduler& scheduler);
    AvatarRepository(const AvatarRepository&) = delete;
    AvatarRepository& operator=(const AvatarRepository&) = delete;

    // The first load: the catalogue, then (once the database is open) the avatars of the
    // legacy table, then the stored lists, then the free avatars; saved.
    engine::Task<> Initialize();
    bool IsLoaded() const { return loaded_; }

    const std::vector<AvatarData>& AvatarList() const override { return avatarList; }
    // The catalogue entry of a sku.
    std::optional<AvatarData> Find(std::string_view sku) const;
    const std::vector<std::string>& BoughtItems() const { return boughtItems; }
    const std::string& OwnedAvatar() const { return ownedAvatar; }

    // Appends the sku to the bought list (bought twice, it is listed twice) and saves.
    void Buy(std::string sku);
    // Puts the sku in use and saves.
    void Own(std::string sku);
    void SetOwnedAvatar(std::string sku);
    // The restore of the cloud save replaces the bought list. A missing array
    // (nothing) changes nothing.
    void SetBoughtAvatars(std::optional<std::vector<std::string>> boughtAvatars);
    // Writes both keys; nothing before the first load has ended.
    void Save();

    // Whether the player has an avatar in use; meaningful once loaded.
    bool HasAlreadyChosenAvatar() const { return !ownedAvatar.empty(); }
    bool IsOwned(std::string_view sku) const { return ownedAvatar == sku; }
    bool IsBought(std::string_view sku) const;

    // Takes the item's fee from the wallet and adds it to the bought list as one step:
    // both values land in one player-prefs save, made before this returns, so a crash
    // keeps both or neither. False, changing nothing, when the avatar is bought
    // already, the wallet is short or the first load has not ended.
    bool Purchase(const AvatarData& item, ZubManager& wallet);

private:
    void WhenLoaded(std::function<void()> change);
    void AddBought(const std::string& sku);
    // Carries the bought avatars of the legacy table over; true when it had rows.
    bool ReadLegacyTable();

    QuorelContext& quorelContext;
    engine::PlayerPrefs& prefs_;
    engine::TaskScheduler& scheduler_;
    std::vector<AvatarData> avatarList;
    std::vector<std::string> boughtItems;
    std::string ownedAvatar;
    bool loaded_ = false;
    std::vector<std::function<void()>> beforeLoad_;  // changes made while loading
    engine::Task<> initialization_;
};

}  // namespace game
