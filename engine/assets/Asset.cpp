/*
 * Loads a text file as a TextAsset, reporting a failed read, a missing file and invalid UTF-8
 * alike as AssetError.
 */
#include "engine/assets/Asset.h"

#include <exception>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Utf8.h"

namespace engine {

TextAsset ReadTextAsset(std::string key, const std::filesystem::path& file) {
    std::optional<std::string> bytes;
    try {
        bytes = ReadWholeFile(file);
    } catch (const std::exception& e) {
        throw AssetError(e.what());
    }
    if (!bytes)
        throw AssetError("text asset '" + key + "': no file " + file.string());
    std::string text = std::move(*bytes);
    // Only one leading mark is removed, and before the check, so the stored text is exactly what
    // was validated.
    if (text.starts_with("\xef\xbb\xbf"))
        text.erase(0, 3);
    if (!IsValidUtf8(text))
        throw AssetError("text asset '" + key + "': " + file.string() + " is not UTF-8");
    return TextAsset{std::move(key), file, std::move(text)};
}

}  // namespace engine
