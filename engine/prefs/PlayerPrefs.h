#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The player-prefs store: small typed values under text keys.
//
// A key holds one type at a time (a 32-bit int, a float or a UTF-8 text).
// Reading it as another type gives the caller's default; writing another type
// replaces the value and its type.
//
// Backed by one JSON file, read when the store is made and replaced atomically
// on Save, so a crash during a save leaves the previous content. A file that
// cannot be read is set aside ("<file>.corrupt-<n>") and the store starts
// empty; nothing on the disk is overwritten. Without a file the store lives in
// memory only, for tests. Main thread only.
class PlayerPrefs {
public:
    static constexpr const char* kFileName = "prefs.json";
    using Value = std::variant<std::int32_t, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    PlayerPrefs();
    explicit PlayerPrefs(std::filesystem::path file);
    // Saves what is still unsaved.
    ~PlayerPrefs();
    PlayerPrefs(const PlayerPrefs&) = delete;
    PlayerPrefs& operator=(const PlayerPrefs&) = delete;

    bool HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    // A stored whole number whatever type it was stored with (7, 7.0 or "7"), put
    // within [low, high] with a warning line when it lies outside. Nothing when the
    // key is missing, and nothing with an error line when its value is no whole
    // number: a counter or a balance is never silently read as 0.
    std::optional<std::int32_t> ReadInt(
        std::string_view key, std::int32_t low = std::numeric_limits<std::int32_t>::lowest(),
        std::int32_t high = std::numeric_limits<std::int32_t>::max()) const;
    void SetInt(std::string_view key, std::int32_t value);
    // Infinity and NaN have no JSON form: they are refused with an error line.
    void SetFloat(std::string_view key, float value);
    // Bytes that are not UTF-8 are replaced by U+FFFD, with an error line.
    void SetString(std::string_view key, std::string_view value);
    // The setter of the value's type.
    void Set(std::string_view key, const Value& value);

    // Writes every value now. False, with an error line, when the file could
    // not be written; the changes stay pending and the next save tries again.
    bool Save();
    bool HasUnsavedChanges() const { return dirty_; }
    // Whether the last save failed (a read-only folder, a full disk).
    bool LastSaveFailed() const { return lastSaveFailed_; }

    // ---- Inspection ----
    const Values& AllValues() const { return values_; }
    bool IsInMemory() const { return !file_.has_value(); }
    const std::optional<std::filesystem::path>& File() const { return file_; }
    // Successful saves since the store was made.
    int SaveCount() const { return saveCount_; }
    // The file's content for the current values.
    std::string Serialize() const;

private:
    void Load();
    // Fills values from a file's text; false when the text is unusable as a whole.
    bool Parse(const std::string& text, bool& droppedEntries);
    void Put(std::string_view key, Value value);
    template <class T>
    const T* Find(std::string_view key) const;

    std::optional<std::filesystem::path> file_;
    Values values_;
    bool dirty_ = false;
    bool lastSaveFailed_ = false;  // one error line per run of failures, not one per frame
    int saveCount_ = 0;
};

}  // namespace engine
