-- The game's server side: its two leaderboards, the four objects every player
-- reads (written at start from configuration.json beside this file, so an
-- operator changes them by editing that file and restarting), and the profile
-- function the leaderboards screen calls.
local nk = require("nakama")

local SYSTEM_USER = "00000000-0000-0000-0000-000000000000"
local PUBLIC_READ = 2
local NO_CLIENT_WRITE = 0
-- A leaderboard page holds at most 100 records; no caller needs more profiles.
local MAX_PROFILE_IDS = 100
local CONFIGURATION_FILE = "configuration.json"
local CONFIGURATION_OBJECTS = {
  "force-update",
  "shop",
  "admin-messages",
  "top-one-of-weekly-leaderboard",
}

local INVALID_ARGUMENT = 3

-- Read at load: a missing or broken file stops the server's start, which the
-- operator sees in its log, rather than serving players stale objects.
local configuration = nk.json_decode(nk.file_read(CONFIGURATION_FILE))
assert(type(configuration) == "table", CONFIGURATION_FILE .. " must hold one JSON object")

nk.run_once(function(context)
  nk.leaderboard_create("main-leaderboard", false, "desc", "incr", nil, nil)
  -- Monday 00:00 UTC.
  nk.leaderboard_create("weekly-leaderboard", false, "desc", "incr", "0 0 * * 1", nil)

  local writes = {}
  local deletes = {}
  for _, name in ipairs(CONFIGURATION_OBJECTS) do
    local value = configuration[name]
    if type(value) == "table" then
      table.insert(writes, {
        collection = name,
        key = name,
        user_id = SYSTEM_USER,
        value = value,
        permission_read = PUBLIC_READ,
        permission_write = NO_CLIENT_WRITE,
      })
    else
      -- Left out of the file: nothing configured, so no stale object either.
      table.insert(deletes, { collection = name, key = name, user_id = SYSTEM_USER })
    end
  end
  if #writes > 0 then
    nk.storage_write(writes)
  end
  if #deletes > 0 then
    nk.storage_delete(deletes)
  end
  nk.logger_info("quorel: leaderboards ready, " .. #writes .. " configuration objects written")
end)

local function is_user_id(text)
  return type(text) == "string"
    and string.match(text, "^%x%x%x%x%x%x%x%x%-%x%x%x%x%-%x%x%x%x%-%x%x%x%x%-%x%x%x%x%x%x%x%x%x%x%x%x$") ~= nil
end

-- The honour title a player chose, from the snapshot's list; nil when none.
local function selected_glory_hall(glory_halls)
  if type(glory_halls) ~= "table" then
    return nil
  end
  for _, hall in ipairs(glory_halls) do
    if type(hall) == "table" and hall.Status == "Selected" and type(hall.Id) == "string" then
      return { Id = hall.Id, Target = tonumber(hall.Target) or 0 }
    end
  end
  return nil
end

-- Only what other players see of a snapshot; the rest of it stays private.
local function public_profile(user_id, snapshot)
  return {
    UserId = user_id,
    Nickname = type(snapshot.NickName) == "string" and snapshot.NickName or nil,
    OfflineLevel = tonumber(snapshot.OfflineWord) or 0,
    OwnedAvatar = type(snapshot.OwnedAvatar) == "string" and snapshot.OwnedAvatar or nil,
    SelectedGloryHall = selected_glory_hall(snapshot.GloryHalls),
  }
end

-- {"user_ids":["<id>", ...]} -> {"Users":[profile, ...]}, in the order asked,
-- players without a saved snapshot left out.
local function get_users_profile(context, payload)
  local ok, request = pcall(nk.json_decode, payload or "")
  if not ok or type(request) ~= "table" or type(request.user_ids) ~= "table" then
    error({ "expected {\"user_ids\":[...]}", INVALID_ARGUMENT })
  end
  local ids = request.user_ids
  if #ids > MAX_PROFILE_IDS then
    error({ "at most " .. MAX_PROFILE_IDS .. " user ids", INVALID_ARGUMENT })
  end
  local reads = {}
  for _, id in ipairs(ids) do
    if not is_user_id(id) then
      error({ "not a user id", INVALID_ARGUMENT })
    end
    table.insert(reads, { collection = "player-prefs", key = "data", user_id = id })
  end
  if #reads == 0 then
    -- An empty Lua table would be encoded as {}.
    return "{\"Users\":[]}"
  end

  local snapshots = {}
  for _, object in ipairs(nk.storage_read(reads)) do
    if type(object.value) == "table" then
      snapshots[object.user_id] = object.value
    end
  end
  local users = {}
  for _, id in ipairs(ids) do
    if snapshots[id] ~= nil then
      table.insert(users, public_profile(id, snapshots[id]))
    end
  end
  if #users == 0 then
    return "{\"Users\":[]}"
  end
  return nk.json_encode({ Users = users })
end

nk.register_rpc(get_users_profile, "get_users_profile")
