/*
 * Converts between the game server's JSON and typed records. Each FromJson reads its members
 * through the reply functions, passing a fixed context that names the object in the log and the
 * error. A member the record cannot do without fails the whole read, while others fall back to an
 * unset field, an empty text or 0. Members that are not asked for are ignored. ToJson and
 * RequestFor go the other way and build what is sent.
 */
#include "game/game_server/ServerRecords.h"

#include "game/game_server/ReplyJson.h"

namespace game {
namespace {

using nlohmann::json;

// One entry of another type, null included, fails the whole list: ["a", 1] throws and does not
// give a list with just "a".
std::vector<std::string> Texts(const json& list, std::string_view context) {
    std::vector<std::string> texts;
    for (const json& item : list) {
        if (!item.is_string())
            reply::Fail(context, "a list entry is not a text");
        texts.push_back(item.get<std::string>());
    }
    return texts;
}

}  // namespace

ForceUpdate ForceUpdate::FromJson(const json& value) {
    constexpr std::string_view kContext = "the force-update object";
    ForceUpdate record;
    // The list must be present but may be empty: [] and {} both pass and give no versions, while a
    // missing or null member fails.
    const auto versions = reply::OptionalArray(value, "VersionsToUpdate", kContext);
    if (!versions)
        reply::Fail(kContext, "member 'VersionsToUpdate' is missing");
    record.VersionsToUpdate = Texts(*versions, kContext);
    record.LastVersion = reply::String(value, "LastVersion", kContext);
    return record;
}

ShopDto ShopDto::FromJson(const json& value) {
    constexpr std::string_view kContext = "the shop object";
    ShopDto record;
    const auto items = reply::OptionalArray(value, "Items", kContext);
    if (!items)
        return record;
    // Makes the list present before any item is added, so an empty shop ([]) differs from a reply
    // without Items, where the field stays unset.
    record.Items.emplace();
    for (const json& item : *items) {
        IGetShopExternalService::Dto dto;
        // Every item must be an object, but each of its members may be missing: {} gives empty
        // texts and zeros. The discounted price is taken as sent and is not checked against the
        // other two numbers.
        dto.Sku = reply::OptionalString(item, "Sku", kContext).value_or("");
        dto.Title = reply::OptionalString(item, "Title", kContext).value_or("");
        dto.Icon = reply::OptionalString(item, "Icon", kContext).value_or("");
        dto.PriceWithoutDiscount = reply::Int32(item, "PriceWithoutDiscount", kContext);
        dto.DiscountPercentage = reply::Int32(item, "DiscountPercentage", kContext);
        dto.PriceWithDiscount = reply::Int32(item, "PriceWithDiscount", kContext);
        dto.ZubEarning = reply::Int32(item, "ZubEarning", kContext);
        record.Items->push_back(std::move(dto));
    }
    return record;
}

AdminMessagesDto AdminMessagesDto::FromJson(const json& value) {
    constexpr std::string_view kContext = "the admin-messages object";
    AdminMessagesDto record;
    // Without the member, Messages keeps its default value.
    if (const auto messages = reply::OptionalArray(value, "Messages", kContext))
        record.Messages = Texts(*messages, kContext);
    return record;
}

TopOneStorageObjectDto TopOneStorageObjectDto::FromJson(const json& value) {
    constexpr std::string_view kContext = "the top-one-of-weekly-leaderboard object";
    TopOneStorageObjectDto record;
    // A missing Id becomes an empty text, so the caller must test for that; an Id of another type
    // fails.
    record.Id = reply::OptionalString(value, "Id", kContext).value_or("");
    return record;
}

json MessageObj::ToJson() const {
    // Each inner pair starts with a text, which makes the JSON library build an object and not an
    // array of arrays.
    return {{"Message", Message}, {"SenderId", SenderId}};
}

UserProfilesDto UserProfilesDto::FromJson(const json& value) {
    constexpr std::string_view kContext = "the profile function's reply";
    UserProfilesDto record;
    const auto users = reply::OptionalArray(value, "Users", kContext);
    if (!users)
        return record;
    for (const json& user : *users) {
        UserProfileDto profile;
        // The one member a profile must have; a single user without it fails the whole reply, the
        // good profiles included.
        profile.UserId = reply::String(user, "UserId", kContext);
        profile.Nickname = reply::OptionalString(user, "Nickname", kContext);
        profile.OfflineLevel = reply::Int32(user, "OfflineLevel", kContext);
        profile.OwnedAvatar = reply::OptionalString(user, "OwnedAvatar", kContext);
        // Looked up directly because the member is itself an object. The readers above have
        // already made sure that user is one. An absent or null hall leaves the field unset, but a
        // hall that is present must have an Id.
        const auto hall = user.find("SelectedGloryHall");
        if (hall != user.end() && !hall->is_null()) {
            SelectedGloryHall selected;
            selected.Id = reply::String(*hall, "Id", kContext);
            selected.Target = reply::Int32(*hall, "Target", kContext);
            profile.SelectedGloryHall = std::move(selected);
        }
        record.Users.push_back(std::move(profile));
    }
    return record;
}

std::string UserProfilesDto::RequestFor(const std::vector<std::string>& userIds) {
    // An explicit array, so an empty board still sends [].
    json ids = json::array();
    for (const std::string& id : userIds)
        ids.push_back(id);
    // For the ids u1 and u2 the text is {"user_ids":["u1","u2"]}, in the order given and with
    // duplicates kept.
    return json{{"user_ids", std::move(ids)}}.dump();
}

}  // namespace game
