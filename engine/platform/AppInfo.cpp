/*
 * Turns a JSON text into an AppInfo and refuses whatever it does not recognise. LoadFile reads the
 * file and passes its text to Parse, which walks the top-level fields and sends each value through
 * a Reader that checks its JSON type. The first problem ends the parse with a SettingsError, so a
 * caller never receives a half-filled AppInfo. StorePage and Link later look names up in the maps
 * that Parse filled.
 */
#include "engine/platform/AppInfo.h"

#include <exception>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/JsonNumbers.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Checks the type of one JSON value at a time and puts the source's name in front of each error.
// It keeps only a view of that name, so the text behind it must outlive the Reader; in Parse it is
// a parameter that lasts for the whole call.
class Reader {
public:
    explicit Reader(std::string_view source) : source_(source) {}

    [[noreturn]] void Fail(const std::string& message) const {
        throw SettingsError(std::string(source_) + ": " + message);
    }

    std::string Text(const Json& value, const std::string& field) const {
        if (!value.is_string())
            Fail("'" + field + "' must be a text");
        return value.get<std::string>();
    }

    // The entry's name is joined to the field's, so a number under "support" in "links" is
    // reported as 'links.support'. One entry that is not a text rejects the whole map.
    std::map<std::string, std::string, std::less<>> TextMap(const Json& value,
                                                            const std::string& field) const {
        if (!value.is_object())
            Fail("'" + field + "' must be an object of texts");
        std::map<std::string, std::string, std::less<>> result;
        for (const auto& [name, item] : value.items()) {
            result.emplace(name, Text(item, field + "." + name));
        }
        return result;
    }

private:
    std::string_view source_;
};

}  // namespace

AppInfo AppInfo::Parse(std::string_view json, std::string_view source) {
    const Reader reader(source);
    Json root;
    try {
        // The library's exceptions are turned into SettingsError here, so callers have one type to
        // catch. Fail never returns, so root is not used after a failed parse.
        root = Json::parse(json);
    } catch (const Json::exception& e) {
        // Not only parse errors: a number too large for a double (1e999) is out_of_range.
        reader.Fail(std::string("not valid JSON: ") + e.what());
    }
    if (!root.is_object())
        reader.Fail("the settings must be a JSON object");

    AppInfo info;
    // Presence is tracked apart from the value, because a missing field and an empty text both
    // leave the string empty, yet get different messages below.
    bool hasVersion = false;
    bool hasApplicationId = false;
    for (const auto& [field, value] : root.items()) {
        if (field == "version") {
            info.version = reader.Text(value, field);
            hasVersion = true;
        } else if (field == "applicationId") {
            info.applicationId = reader.Text(value, field);
            hasApplicationId = true;
        } else if (field == "storeName") {
            info.storeName = reader.Text(value, field);
        } else if (field == "storePages") {
            info.storePages = reader.TextMap(value, field);
        } else if (field == "links") {
            info.links = reader.TextMap(value, field);
        } else if (field == "developer") {
            if (!value.is_boolean())
                reader.Fail("'developer' must be true or false");
            info.developer = value.get<bool>();
        } else if (field == "ads") {
            if (!value.is_object())
                reader.Fail("'ads' must be an object");
            // Nested names are checked as strictly as the top-level ones. An empty object is
            // accepted and leaves the defaults.
            for (const auto& [adField, adValue] : value.items()) {
                if (adField == "applicationKey") {
                    info.adApplicationKey = reader.Text(adValue, "ads.applicationKey");
                } else if (adField == "zones") {
                    info.adZones = reader.TextMap(adValue, "ads.zones");
                } else {
                    reader.Fail("unknown field 'ads." + adField + "'");
                }
            }
        } else if (field == "server") {
            if (!value.is_object())
                reader.Fail("'server' must be an object");
            for (const auto& [serverField, serverValue] : value.items()) {
                if (serverField == "scheme") {
                    info.serverScheme = reader.Text(serverValue, "server.scheme");
                } else if (serverField == "host") {
                    info.serverHost = reader.Text(serverValue, "server.host");
                } else if (serverField == "port") {
                    // The integer test comes first, so 7350.0 and "7350" are refused instead of
                    // converted. Of the whole numbers, 1 to 65535 pass; 0 and 65536 give no value
                    // and end in the error below.
                    const std::optional<int> port = serverValue.is_number_integer()
                                                        ? WholeNumberIn<int>(serverValue, 1, 65535)
                                                        : std::nullopt;
                    if (!port)
                        reader.Fail("'server.port' must be a port number");
                    info.serverPort = *port;
                } else if (serverField == "key") {
                    info.serverKey = reader.Text(serverValue, "server.key");
                } else {
                    reader.Fail("unknown field 'server." + serverField + "'");
                }
            }
        } else {
            reader.Fail("unknown field '" + field + "'");
        }
    }
    // These checks must wait until the loop has seen every field. Both presence tests come before
    // the tests for emptiness, so a missing field is not reported as an empty one.
    if (!hasVersion)
        reader.Fail("'version' is missing");
    if (!hasApplicationId)
        reader.Fail("'applicationId' is missing");
    if (info.version.empty())
        reader.Fail("'version' is empty");
    if (info.applicationId.empty())
        reader.Fail("'applicationId' is empty");
    return info;
}

AppInfo AppInfo::LoadFile(const std::filesystem::path& file) {
    std::optional<std::string> text;
    // ReadWholeFile reports an unreadable or oversized file with a plain runtime_error, whose
    // message already names the file. It is rethrown as SettingsError to keep the promise made in
    // the header.
    try {
        text = ReadWholeFile(file);
    } catch (const std::exception& e) {
        throw SettingsError(e.what());
    }
    // A file that does not exist comes back as an empty optional, not as an exception, so it needs
    // its own error.
    if (!text)
        throw SettingsError(file.string() + ": the settings file is missing");
    return Parse(*text, file.string());
}

std::string AppInfo::StorePage(std::string_view store) const {
    // The map's transparent comparison lets find take the string_view without building a
    // std::string.
    const auto it = storePages.find(store);
    return it == storePages.end() ? std::string() : it->second;
}

std::string AppInfo::Link(std::string_view name) const {
    const auto it = links.find(name);
    return it == links.end() ? std::string() : it->second;
}

}  // namespace engine
