/*
 * Turns the player's cloud save into JSON and back. ToJson writes the fields as they are, without
 * checks; FromJson is the strict side, taking each member through small typed readers that test
 * type, range and, for keys, presence in the SnapshotCatalog. The first member that fails throws
 * InvalidSnapshot with its path, so a caller gets a complete ServerDto or none. Quest progress
 * stays in its "key-count" text form inside the record, and QuestEntry and QuestPairs convert it.
 */
#include "game/core/server/ServerDto.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/platform/Utf8.h"

namespace game {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// A stored reveal record is short; anything longer is not one.
constexpr std::size_t kMaxWordGameProgressLength = 4096;
// The same spellings as in Status; its other words, such as "Locked", are refused as the state of
// a title.
constexpr std::string_view kTitleStates[] = {"Available", "Completed", "Selected"};

// Never returns, so the readers below need no fallback value after a failed test. With where
// "GloryHalls[2].Status" the message begins "the cloud save's GloryHalls[2].Status".
[[noreturn]] void Fail(const std::string& where, const std::string& problem) {
    throw InvalidSnapshot("the cloud save's " + where + " " + problem);
}

template <class T>
ordered_json OrNull(const std::optional<T>& value) {
    // An unset value becomes an explicit null instead of a left-out member, because Member refuses
    // a save in which a name is missing.
    return value ? ordered_json(*value) : ordered_json(nullptr);
}

// Catalogue keys become asset lookups: only letters, digits and underscores.
bool IsKey(std::string_view text) {
    return !text.empty() && text.size() <= ServerDto::kMaxKeyLength &&
           std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '_';
           });
}

// "Key-12": a key and a decimal count without a sign.
std::optional<std::pair<std::string, int>> SplitQuestEntry(std::string_view entry) {
    // Cuts at the first separator, so a key cannot contain one: "a-b-3" leaves "b-3" as the number
    // and is refused. An empty key gets through here; ReadQuestEntry stops it with IsKey.
    const std::size_t dash = entry.find(ServerDto::kQuestSeparator);
    if (dash == std::string_view::npos)
        return std::nullopt;
    const std::string_view key = entry.substr(0, dash);
    const std::string_view number = entry.substr(dash + 1);
    // Nine digits reach at most 999999999, which fits an int, so the conversion below cannot
    // overflow and its result needs no check. Leading zeros are accepted: "Key-007" gives 7.
    if (number.empty() || number.size() > 9 ||
        !std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int value = 0;
    std::from_chars(number.data(), number.data() + number.size(), value);
    return std::pair<std::string, int>(std::string(key), value);
}

// Returns a reference into the given object, so the parsed save must outlive it. For nested
// members, where already ends in a dot.
const json& Member(const json& object, const std::string& where, const char* name) {
    const auto found = object.find(name);
    if (found == object.end())
        Fail(where + name, "is missing");
    return *found;
}

int Integer(const json& value, const std::string& where, int min, int max) {
    // A number written with a fraction is refused even when it is whole, such as 3.0, since the
    // parser stores it as floating point.
    if (!value.is_number_integer())
        Fail(where, "is not a whole number");
    const auto outside = [&] {
        Fail(where, "is outside " + std::to_string(min) + " to " + std::to_string(max));
    };
    // Past 63 bits a number only reads as unsigned.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(max))
        outside();
    // The unsigned test above has turned away what does not fit, so this conversion keeps the
    // value. That test needs max to be zero or more: a negative one would become a huge unsigned
    // limit.
    const std::int64_t number = value.get<std::int64_t>();
    if (number < min || number > max)
        outside();
    return static_cast<int>(number);
}

bool Boolean(const json& value, const std::string& where) {
    if (!value.is_boolean())
        Fail(where, "is not true or false");
    return value.get<bool>();
}

const std::string& Text(const json& value, const std::string& where) {
    if (!value.is_string())
        Fail(where, "is not a text");
    const std::string& text = value.get_ref<const std::string&>();
    // The JSON library's dump() throws on broken UTF-8 by default, so text let through here could
    // fail later, when the save is written again.
    if (!engine::IsValidUtf8(text))
        Fail(where, "is not valid UTF-8");
    return text;
}

// Null and "" stay different: null gives no value, "" gives an empty string.
std::optional<std::string> OptionalText(const json& value, const std::string& where) {
    if (value.is_null())
        return std::nullopt;
    return Text(value, where);
}

const std::string& CatalogKey(const json& value, const std::string& where,
                              const std::set<std::string, std::less<>>& known, const char* what) {
    // The key must have the right shape and also be in the catalogue, so a well-formed but unknown
    // name is refused too.
    const std::string& key = Text(value, where);
    if (!IsKey(key) || known.find(key) == known.end())
        Fail(where, "names no " + std::string(what) + " of this game");
    return key;
}

// Null gives no value, while [] gives an empty list. Each entry is read by item, which gets a path
// such as "BoughtAvatars[3]" for its error messages. The length is tested before memory is
// reserved, so an oversized list costs no allocation here.
template <class T>
std::optional<std::vector<T>> List(const json& value, const std::string& where,
                                   std::size_t maxLength,
                                   const std::function<T(const json&, const std::string&)>& item) {
    if (value.is_null())
        return std::nullopt;
    if (!value.is_array())
        Fail(where, "is not a list");
    if (value.size() > maxLength)
        Fail(where, "has more than " + std::to_string(maxLength) + " entries");
    std::vector<T> items;
    items.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i)
        items.push_back(item(value[i], where + "[" + std::to_string(i) + "]"));
    return items;
}

// Checks the text without changing it. An empty text passes as a record with nothing revealed;
// otherwise it must be a JSON list of cell numbers counted from 1, such as "[1,5,9]".
void CheckRevealRecord(const std::string& text, const std::string& where) {
    if (text.empty())
        return;
    if (text.size() > kMaxWordGameProgressLength)
        Fail(where, "is too long");
    // With exceptions off, malformed JSON yields a discarded value, which is not an array and so
    // fails the next test with an InvalidSnapshot like the others.
    const json cells = json::parse(text, nullptr, false);
    if (!cells.is_array() || cells.size() > static_cast<std::size_t>(ServerDto::kMaxRevealedCell))
        Fail(where, "is not a list of revealed cells");
    for (std::size_t i = 0; i < cells.size(); ++i)
        Integer(cells[i], where + " cell " + std::to_string(i), 1, ServerDto::kMaxRevealedCell);
}

GloryHallDto ReadTitle(const json& value, const std::string& where,
                       const SnapshotCatalog& catalog) {
    if (!value.is_object())
        Fail(where, "is not an honour title");
    GloryHallDto title;
    title.Id = Text(Member(value, where + ".", "Id"), where + ".Id");
    title.Target =
        Integer(Member(value, where + ".", "Target"), where + ".Target", 0, ServerDto::kMaxCount);
    title.Status = Text(Member(value, where + ".", "Status"), where + ".Status");
    // Id and Target are looked up as a pair: a known Id with a Target that the catalogue does not
    // list for it is refused.
    if (!IsKey(title.Id) || !catalog.titles.contains({title.Id, title.Target}))
        Fail(where, "names no honour title of this game");
    if (std::find(std::begin(kTitleStates), std::end(kTitleStates), title.Status) ==
        std::end(kTitleStates))
        Fail(where + ".Status", "is not a title state");
    return title;
}

// Validates the entry but returns the original text, so the list keeps its stored form; QuestPairs
// splits it again when the numbers are needed.
std::string ReadQuestEntry(const json& value, const std::string& where,
                           const SnapshotCatalog& catalog) {
    const std::string& entry = Text(value, where);
    const auto pair = SplitQuestEntry(entry);
    if (!pair || pair->second > ServerDto::kMaxCount)
        Fail(where, "is not a quest key and a count");
    if (!IsKey(pair->first) || !catalog.quests.contains(pair->first))
        Fail(where, "names no quest of this game");
    return entry;
}

CurrentArenaProgression ReadArena(const json& value, const std::string& where,
                                  const SnapshotCatalog& catalog) {
    if (!value.is_object())
        Fail(where, "is not an arena's run");
    const std::string prefix = where + ".";
    CurrentArenaProgression arena;
    // Arenas count from 1: with 3 in the catalogue, 1 to 3 pass and 0 or 4 fail.
    arena.Index = Integer(Member(value, prefix, "Index"), prefix + "Index", 1, catalog.arenas);
    arena.WinRate =
        Integer(Member(value, prefix, "WinRate"), prefix + "WinRate", 0, ServerDto::kMaxCount);
    arena.LoseRate =
        Integer(Member(value, prefix, "LoseRate"), prefix + "LoseRate", 0, ServerDto::kMaxCount);
    arena.IsActive = Boolean(Member(value, prefix, "IsActive"), prefix + "IsActive");
    return arena;
}

}  // namespace

// The ordered JSON type keeps members in the order they are assigned here. Each name must match
// the one FromJson asks for, since a renamed member would make the save unreadable.
ordered_json ServerDto::ToJson() const {
    ordered_json json = ordered_json::object();
    json["Zub"] = Zub;
    json["Gem"] = Gem;
    json["OfflineWord"] = OfflineWord;
    json["OfflineSudoku"] = OfflineSudoku;
    json["OnlineBox"] = OnlineBox;
    json["OnlinePlay"] = OnlinePlay;
    json["Arena1Done"] = Arena1Done;
    json["Arena2Done"] = Arena2Done;
    json["Arena3Done"] = Arena3Done;
    json["Arena1Win"] = Arena1Win;
    json["Arena2Win"] = Arena2Win;
    json["Arena3Win"] = Arena3Win;
    json["Arena1Lose"] = Arena1Lose;
    json["Arena2Lose"] = Arena2Lose;
    json["Arena3Lose"] = Arena3Lose;
    json["LevelOrder"] = LevelOrder;
    json["BoughtAvatars"] = OrNull(BoughtAvatars);
    json["OwnedAvatar"] = OrNull(OwnedAvatar);
    json["NickName"] = OrNull(NickName);
    json["IsUsedInstagram"] = IsUsedInstagram;
    json["IsUsedTelegram"] = IsUsedTelegram;
    json["IsUsedRubika"] = IsUsedRubika;
    json["WordGameProgress"] = OrNull(WordGameProgress);
    // Starts as null and becomes an array only when the list is set, so an unset list and an empty
    // one read back as what they were.
    ordered_json titles(nullptr);
    if (GloryHalls) {
        titles = ordered_json::array();
        // The JSON library turns a braced list into an object when each element is a pair that
        // starts with a string, so each title becomes an object with three members.
        for (const GloryHallDto& title : *GloryHalls)
            titles.push_back(
                {{"Id", title.Id}, {"Target", title.Target}, {"Status", title.Status}});
    }
    json["GloryHalls"] = std::move(titles);
    json["QuestProgression"] = OrNull(QuestProgression);
    json["IsRatedApp"] = IsRatedApp;
    ordered_json arenas(nullptr);
    if (CurrentArenaProgressions) {
        arenas = ordered_json::array();
        for (const CurrentArenaProgression& arena : *CurrentArenaProgressions)
            arenas.push_back({{"Index", arena.Index},
                              {"WinRate", arena.WinRate},
                              {"LoseRate", arena.LoseRate},
                              {"IsActive", arena.IsActive}});
    }
    json["CurrentArenaProgressions"] = std::move(arenas);
    return json;
}

// Members are read in the order below, so with several bad ones the first decides the message.
// Members it does not ask for are ignored.
ServerDto ServerDto::FromJson(const json& value, const SnapshotCatalog& catalog) {
    if (!value.is_object())
        throw InvalidSnapshot("the cloud save is not a JSON object");
    // The written return type keeps this a reference; a deduced one would copy the member at each
    // call.
    const auto member = [&value](const char* name) -> const json& {
        return Member(value, "", name);
    };
    // Balances and counts both start at 0 but have separate upper limits, so a new field must use
    // the helper for its kind.
    const auto balance = [&](const char* name) {
        return Integer(member(name), name, 0, kMaxBalance);
    };
    const auto count = [&](const char* name) { return Integer(member(name), name, 0, kMaxCount); };

    ServerDto dto;
    dto.Zub = balance("Zub");
    dto.Gem = balance("Gem");
    dto.OfflineWord = count("OfflineWord");
    dto.OfflineSudoku = count("OfflineSudoku");
    dto.OnlineBox = count("OnlineBox");
    dto.OnlinePlay = count("OnlinePlay");
    dto.Arena1Done = count("Arena1Done");
    dto.Arena2Done = count("Arena2Done");
    dto.Arena3Done = count("Arena3Done");
    dto.Arena1Win = count("Arena1Win");
    dto.Arena2Win = count("Arena2Win");
    dto.Arena3Win = count("Arena3Win");
    dto.Arena1Lose = count("Arena1Lose");
    dto.Arena2Lose = count("Arena2Lose");
    dto.Arena3Lose = count("Arena3Lose");
    dto.LevelOrder = Integer(member("LevelOrder"), "LevelOrder", 1, catalog.levelOrders);

    dto.BoughtAvatars =
        List<std::string>(member("BoughtAvatars"), "BoughtAvatars", kMaxListLength,
                          [&catalog](const json& sku, const std::string& where) {
                              return CatalogKey(sku, where, catalog.avatars, "avatar");
                          });
    const json& owned = member("OwnedAvatar");
    // Three cases: null leaves the field unset, "" is kept as it is, and other text must name an
    // avatar. The empty case has to come before CatalogKey, which refuses an empty key.
    if (!owned.is_null()) {
        // Empty while the player has not chosen one.
        dto.OwnedAvatar = Text(owned, "OwnedAvatar").empty()
                              ? std::string()
                              : CatalogKey(owned, "OwnedAvatar", catalog.avatars, "avatar");
    }
    dto.NickName = OptionalText(member("NickName"), "NickName");
    // The limit applies to the decoded text, not to its bytes, so a Persian name is not cut to
    // half the length of a Latin one. OptionalText has already made sure that the bytes decode.
    if (dto.NickName && engine::DecodeUtf8(*dto.NickName).size() > kMaxNickNameLength)
        Fail("NickName", "is too long");

    dto.IsUsedInstagram = Boolean(member("IsUsedInstagram"), "IsUsedInstagram");
    dto.IsUsedTelegram = Boolean(member("IsUsedTelegram"), "IsUsedTelegram");
    dto.IsUsedRubika = Boolean(member("IsUsedRubika"), "IsUsedRubika");
    dto.WordGameProgress = OptionalText(member("WordGameProgress"), "WordGameProgress");
    if (dto.WordGameProgress)
        CheckRevealRecord(*dto.WordGameProgress, "WordGameProgress");

    dto.GloryHalls = List<GloryHallDto>(member("GloryHalls"), "GloryHalls", kMaxListLength,
                                        [&catalog](const json& title, const std::string& where) {
                                            return ReadTitle(title, where, catalog);
                                        });
    dto.QuestProgression =
        List<std::string>(member("QuestProgression"), "QuestProgression", kMaxListLength,
                          [&catalog](const json& entry, const std::string& where) {
                              return ReadQuestEntry(entry, where, catalog);
                          });
    dto.IsRatedApp = Boolean(member("IsRatedApp"), "IsRatedApp");
    // At most one entry per arena. The max with 0 matters because a negative count cast to an
    // unsigned size would become an enormous limit.
    dto.CurrentArenaProgressions = List<CurrentArenaProgression>(
        member("CurrentArenaProgressions"), "CurrentArenaProgressions",
        static_cast<std::size_t>(std::max(catalog.arenas, 0)),
        [&catalog](const json& arena, const std::string& where) {
            return ReadArena(arena, where, catalog);
        });
    if (dto.CurrentArenaProgressions) {
        // insert reports false for an Index already present: for arenas 1, 2, 2 the third entry
        // throws.
        std::set<int> seen;
        for (const CurrentArenaProgression& arena : *dto.CurrentArenaProgressions) {
            if (!seen.insert(arena.Index).second)
                Fail("CurrentArenaProgressions",
                     "holds arena " + std::to_string(arena.Index) + " twice");
        }
    }
    return dto;
}

// The reverse of SplitQuestEntry: "Key" and 12 give "Key-12". Nothing is checked here, and a
// negative count gives "Key--3", which cannot be split again.
std::string ServerDto::QuestEntry(const std::string& key, int progression) {
    return key + kQuestSeparator + std::to_string(progression);
}

// Keeps the order of the entries and any repeated key. An unset list gives an empty result, just
// as an empty one does.
std::vector<std::pair<std::string, int>> ServerDto::QuestPairs() const {
    std::vector<std::pair<std::string, int>> pairs;
    if (!QuestProgression)
        return pairs;
    for (const std::string& entry : *QuestProgression) {
        auto pair = SplitQuestEntry(entry);
        // Entries that came through FromJson have passed this split before; a record filled in by
        // other code may not have, so it is tested again.
        if (!pair)
            throw InvalidSnapshot("the cloud save's quest entry '" + entry +
                                  "' is not a key and a count");
        pairs.push_back(std::move(*pair));
    }
    return pairs;
}

}  // namespace game
