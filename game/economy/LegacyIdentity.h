#pragma once

#include <string>
#include <string_view>

#include "game/core/SimpleSingleton.h"

namespace game {

// Identities of an earlier server scheme, each kept in one preference row and read at
// the first use (the database must be open then).

// Row UserId; "DefaultUserId" while the row is missing.
class UserIdManager : public SimpleSingleton<UserIdManager> {
public:
    static constexpr std::string_view kDefault = "DefaultUserId";
    const std::string& UserId() const { return userId_; }
    void SetUserId(std::string userId);

protected:
    void Init() override;

private:
    std::string userId_;
};

// Row UserName; the device's unique identifier while the row is missing.
class UserNameManager : public SimpleSingleton<UserNameManager> {
public:
    const std::string& Username() const { return username_; }
    void SetUsername(std::string username);

protected:
    void Init() override;

private:
    std::string username_;
};

// Row PlayerGuid; empty while the row is missing.
class PlayerGuid : public SimpleSingleton<PlayerGuid> {
public:
    const std::string& Guid() const { return guid_; }
    void CheckForServerSync(std::string userDataId);

protected:
    void Init() override;

private:
    std::string guid_;
};

}  // namespace game
