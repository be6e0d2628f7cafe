#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/server/IGetShopExternalService.h"

namespace game {

// The JSON records kept in the game server's storage and returned by its
// profile function, under the members' names as stored. Reading checks them
// where they enter: a member of the wrong type throws ReplyError (logged); a
// missing one keeps its default unless said.

// "force-update": both members required.
struct ForceUpdate {
    std::vector<std::string> VersionsToUpdate;
    std::string LastVersion;

    static ForceUpdate FromJson(const nlohmann::json& value);
};

// "shop": no Items, no shop.
struct ShopDto {
    std::optional<std::vector<IGetShopExternalService::Dto>> Items;

    static ShopDto FromJson(const nlohmann::json& value);
};

// "admin-messages"
struct AdminMessagesDto {
    std::optional<std::vector<std::string>> Messages;

    static AdminMessagesDto FromJson(const nlohmann::json& value);
};

// "top-one-of-weekly-leaderboard": last week's winner's user id.
struct TopOneStorageObjectDto {
    std::string Id;

    static TopOneStorageObjectDto FromJson(const nlohmann::json& value);
};

// A "report-chat-abuse" object.
struct MessageObj {
    std::string Message;
    std::string SenderId;

    nlohmann::json ToJson() const;
};

struct SelectedGloryHall {
    std::string Id;  // the honour title's key
    int Target = 0;
};

struct UserProfileDto {
    std::string UserId;
    std::optional<std::string> Nickname;
    int OfflineLevel = 0;
    std::optional<std::string> OwnedAvatar;  // avatar key
    std::optional<game::SelectedGloryHall> SelectedGloryHall;
};

// The reply of the server function "get_users_profile".
struct UserProfilesDto {
    std::vector<UserProfileDto> Users;

    static UserProfilesDto FromJson(const nlohmann::json& value);
    // The request for these ids, in their order.
    static std::string RequestFor(const std::vector<std::string>& userIds);
};

}  // namespace game
