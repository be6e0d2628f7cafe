/*
 * Keeps typed values in a map and mirrors them in one JSON file. Setters end in Put, which, like
 * the deletions, sets dirty_ only when the map really changed; a successful Save writes the whole
 * map and clears the mark. A store made with a file loads it in the constructor: Load reads the
 * text, Parse fills the map entry by entry through ReadEntry, and a file with unusable content is
 * moved aside before anything is written back.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"
#include "engine/platform/LogBudget.h"
#include "engine/platform/Utf8.h"

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr const char* kTypeInt = "int";
constexpr const char* kTypeFloat = "float";
constexpr const char* kTypeString = "string";

// One stored entry, {"type": ..., "value": ...}; nothing when it is not usable.
std::optional<PlayerPrefs::Value> ReadEntry(const Json& entry) {
    // The members must be known to exist before the lookups below: operator[] on a const JSON
    // object has no defined result for a missing key.
    if (!entry.is_object() || entry.size() != 2 || !entry.contains("type") ||
        !entry.contains("value")) {
        return std::nullopt;
    }
    const Json& type = entry["type"];
    const Json& value = entry["value"];
    if (type == kTypeInt && value.is_number_integer()) {
        // The parser keeps non-negative integers as unsigned. They are compared in that form
        // because 18446744073709551615 read as int64 would turn into -1 and pass the range check.
        if (value.is_number_unsigned()) {
            const auto n = value.get<std::uint64_t>();
            if (n > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
                return std::nullopt;
            return static_cast<std::int32_t>(n);
        }
        const auto n = value.get<std::int64_t>();
        if (n < std::numeric_limits<std::int32_t>::min() ||
            n > std::numeric_limits<std::int32_t>::max()) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(n);
    }
    // Any JSON number will do, so a float written as 3 without a fraction is still read.
    if (type == kTypeFloat && value.is_number()) {
        const auto n = value.get<double>();
        // Checked while still a double, since converting a value beyond the float range is
        // undefined; 1e39 is dropped here.
        if (!std::isfinite(n) || std::fabs(n) > std::numeric_limits<float>::max())
            return std::nullopt;
        return static_cast<float>(n);
    }
    if (type == kTypeString && value.is_string())
        return value.get<std::string>();
    return std::nullopt;
}

// A stored value for a log line; a long text is cut.
std::string Describe(const PlayerPrefs::Value& value) {
    // Takes a float or a text only: for an int, the std::get below would throw. ReadInt keeps to
    // this, as an int there is a whole number already.
    if (const auto* f = std::get_if<float>(&value))
        return "the float " + std::to_string(*f);
    const std::string& text = std::get<std::string>(value);
    // The limit counts bytes, so the cut may land within a letter. If a two-byte letter fills
    // bytes 39 and 40, the loop steps from 40 back to 39 and the letter is left out whole.
    std::size_t shown = std::min<std::size_t>(text.size(), 40);
    while (shown < text.size() && (static_cast<unsigned char>(text[shown]) & 0xC0) == 0x80)
        --shown;  // not inside a letter
    return "the text \"" + text.substr(0, shown) + (shown < text.size() ? "...\"" : "\"");
}

}  // namespace

PlayerPrefs::PlayerPrefs() = default;

PlayerPrefs::PlayerPrefs(std::filesystem::path file) : file_(std::move(file)) {
    Load();
}

// Changes left pending by a failed save get one more try here. Save catches its file errors, so
// they do not leave the destructor.
PlayerPrefs::~PlayerPrefs() {
    if (dirty_ && file_)
        Save();
}

// ---- Values ----

template <class T>
const T* PlayerPrefs::Find(std::string_view key) const {
    // The map's transparent comparison finds a string_view without building a string. A missing
    // key and a value of another type both come back as null, which is why the getters give the
    // default for either. The pointer lasts only as long as the entry.
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

std::int32_t PlayerPrefs::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const auto* value = Find<std::int32_t>(key);
    return value != nullptr ? *value : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) const {
    const auto* value = Find<float>(key);
    return value != nullptr ? *value : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto* value = Find<std::string>(key);
    return value != nullptr ? *value : std::string(defaultValue);
}

std::optional<std::int32_t> PlayerPrefs::ReadInt(std::string_view key, std::int32_t low,
                                                 std::int32_t high) const {
    const auto it = values_.find(key);
    if (it == values_.end())
        return std::nullopt;
    // Wider than the result, so that a float or text beyond 32 bits is still a number that can be
    // compared with the bounds. It stays empty when the value is no whole number, such as 7.5 or
    // "abc".
    std::optional<std::int64_t> whole;
    if (const auto* i = std::get_if<std::int32_t>(&it->second)) {
        whole = *i;
    } else if (const auto* f = std::get_if<float>(&it->second)) {
        // Beyond int64 it is beyond the bounds too: converting it would be undefined.
        if (std::isfinite(*f) && *f == std::floor(*f))
            whole = *f >= 0x1p63f   ? std::numeric_limits<std::int64_t>::max()
                    : *f < -0x1p63f ? std::numeric_limits<std::int64_t>::min()
                                    : static_cast<std::int64_t>(*f);
    } else if (const auto* s = std::get_if<std::string>(&it->second)) {
        std::int64_t n = 0;
        const char* end = s->data() + s->size();
        // from_chars skips no spaces and takes no plus sign, and the number must reach the end of
        // the text: "12a" and "7.0" are refused. A number too large for int64 becomes the nearest
        // int64 limit, so it ends at a bound below.
        const auto [stop, error] = std::from_chars(s->data(), end, n);
        if (!s->empty() && error == std::errc() && stop == end)
            whole = n;
        else if (error == std::errc::result_out_of_range)
            whole = s->front() == '-' ? std::numeric_limits<std::int64_t>::min()
                                      : std::numeric_limits<std::int64_t>::max();
    }
    if (!whole) {
        Log::Error("PlayerPrefs: '" + std::string(key) + "' holds " + Describe(it->second) +
                   ", which is no whole number; it is not read");
        return std::nullopt;
    }
    // Needs low <= high. With bounds 0..100, a stored 250 is returned as 100 and -3 as 0; the
    // stored value itself stays as it was.
    if (*whole < low || *whole > high) {
        const std::int32_t kept = *whole < low ? low : high;
        Log::Warning("PlayerPrefs: '" + std::string(key) + "' holds " + std::to_string(*whole) +
                     ", outside " + std::to_string(low) + ".." + std::to_string(high) +
                     "; it is read as " + std::to_string(kept));
        return kept;
    }
    return static_cast<std::int32_t>(*whole);
}

// The one place where setters change the map. A key that is not UTF-8 has to be stopped here,
// because the JSON writer throws on such text and a single bad key would make the whole save fail.
void PlayerPrefs::Put(std::string_view key, Value value) {
    if (!IsValidUtf8(key)) {
        Log::Error("PlayerPrefs: a key that is not UTF-8 was refused");
        return;
    }
    const auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else if (it->second == value) {
        return;  // unchanged values cost no save
    } else {
        it->second = std::move(value);
    }
    dirty_ = true;
}

void PlayerPrefs::SetInt(std::string_view key, std::int32_t value) {
    Put(key, value);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    // Besides having no JSON form, NaN differs from itself, so in Put each repeated write of it
    // would count as a change.
    if (!std::isfinite(value)) {
        Log::Error("PlayerPrefs.SetFloat('" + std::string(key) +
                   "') refused a value that is not finite; the key keeps its value");
        return;
    }
    Put(key, value);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    if (IsValidUtf8(value)) {
        Put(key, std::string(value));
        return;
    }
    Log::Error("PlayerPrefs.SetString('" + std::string(key) +
               "') was given bytes that are not UTF-8; they are replaced");
    Put(key, ReplaceInvalidUtf8(value));
}

// Goes through the typed setters rather than Put, so their checks on floats and texts apply here
// too.
void PlayerPrefs::Set(std::string_view key, const Value& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value))
        SetInt(key, *number);
    else if (const auto* real = std::get_if<float>(&value))
        SetFloat(key, *real);
    else
        SetString(key, std::get<std::string>(value));
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    // Deleting a missing key changes nothing and so asks for no save.
    if (it == values_.end())
        return;
    values_.erase(it);
    dirty_ = true;
}

void PlayerPrefs::DeleteAll() {
    if (values_.empty())
        return;
    values_.clear();
    dirty_ = true;
}

// ---- File ----

std::string PlayerPrefs::Serialize() const {
    // Starts as an object so that an empty store is written as {}. A default Json would be written
    // as null, which Parse rejects.
    Json root = Json::object();
    for (const auto& [key, value] : values_) {
        Json entry = Json::object();
        if (const auto* i = std::get_if<std::int32_t>(&value)) {
            entry["type"] = kTypeInt;
            entry["value"] = *i;
        } else if (const auto* f = std::get_if<float>(&value)) {
            entry["type"] = kTypeFloat;
            // Widening to double is exact, so the cast back in ReadEntry restores the same float.
            entry["value"] = static_cast<double>(*f);
        } else {
            entry["type"] = kTypeString;
            entry["value"] = std::get<std::string>(value);
        }
        root[key] = std::move(entry);
    }
    return root.dump() + "\n";
}

bool PlayerPrefs::Save() {
    // A store in memory has nothing to write, yet it counts the save and clears the mark as a file
    // store would.
    if (!file_) {
        dirty_ = false;
        ++saveCount_;
        return true;
    }
    // Serialize can throw as well, so it runs inside the try. On failure dirty_ stays set, which
    // is what makes a later save try again.
    try {
        WriteFileAtomically(*file_, Serialize());
    } catch (const std::exception& e) {
        if (!lastSaveFailed_)
            Log::Error(std::string("PlayerPrefs not saved: ") + e.what());
        lastSaveFailed_ = true;
        return false;
    }
    if (lastSaveFailed_)
        Log::Info("PlayerPrefs saved again after earlier failures");
    lastSaveFailed_ = false;
    dirty_ = false;
    ++saveCount_;
    return true;
}

// Needs file_ to be set, as the log lines name it. droppedEntries is only ever set to true here,
// so the caller starts it at false.
bool PlayerPrefs::Parse(const std::string& text, bool& droppedEntries) {
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::exception& e) {
        Log::Error("PlayerPrefs file " + file_->string() + " is not valid JSON: " + e.what());
        return false;
    }
    if (!root.is_object()) {
        Log::Error("PlayerPrefs file " + file_->string() + " does not hold a JSON object");
        return false;
    }
    LogBudget budget;
    for (const auto& [key, entry] : root.items()) {
        // Entries go straight into the map, not through Put, so loading leaves dirty_ false.
        if (auto value = ReadEntry(entry)) {
            values_.emplace(key, std::move(*value));
        } else {
            if (budget.Take())
                Log::Error("PlayerPrefs file " + file_->string() + ": the entry '" + key +
                           "' is not usable and was dropped");
            // Set for each dropped entry, whether or not the budget let its line be logged.
            droppedEntries = true;
        }
    }
    budget.LogRest(LogLevel::Error, "unusable entries of " + file_->string() + " were dropped");
    return true;
}

void PlayerPrefs::Load() {
    // What saves of a killed run left behind; the file itself is whole.
    try {
        RemoveStaleTemporaries(*file_);
    } catch (const std::exception& e) {
        Log::Warning(std::string("PlayerPrefs: ") + e.what());
    }
    std::optional<std::string> text;
    // The two flags tell three results apart: usable with nothing dropped ends the load, usable
    // with drops keeps the good entries and saves them, and not usable starts empty. A read that
    // throws leaves usable false.
    bool usable = false;
    bool droppedEntries = false;
    try {
        text = ReadWholeFile(*file_);
        if (!text)
            return;  // first run
        usable = Parse(*text, droppedEntries);
        if (usable && !droppedEntries)
            return;
    } catch (const std::exception& e) {
        Log::Error(std::string("PlayerPrefs file not readable: ") + e.what());
    }
    // What cannot be used is moved away, never overwritten by the next save.
    try {
        // Moved before the Save at the end, which writes to the same path and holds only the
        // entries that were kept.
        const auto aside = SetFileAside(*file_, "corrupt");
        Log::Error("PlayerPrefs file set aside as " + aside.string() +
                   (usable ? "; its usable entries were kept" : "; starting with empty prefs"));
    } catch (const std::exception& e) {
        Log::Error(std::string("PlayerPrefs: ") + e.what());
    }
    if (!usable) {
        values_.clear();
        return;
    }
    // The kept entries are written at once, so they do not live only in the set-aside file.
    Save();
}

}  // namespace engine
