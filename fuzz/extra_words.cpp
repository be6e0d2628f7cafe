// The extra words found, "extra-words.json", as a start reads the file.
#include <nlohmann/json.hpp>

#include "fuzz/FuzzFolder.h"
#include "fuzz/FuzzJson.h"
#include "game/persistence/ContentJson.h"
#include "game/persistence/ExtraWordRepository.h"
#include "game/persistence/ProgressFile.h"

using game::FileRepository::ExtraWordRepository;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static quorel::fuzz::FuzzFolder folder;
    // The folder object lives across inputs, but Fresh() empties it, so the file read is this
    // input's alone.
    const auto path = folder.Fresh() / ExtraWordRepository::kFileName;
    quorel::fuzz::Write(path, quorel::fuzz::Text(data, size));
    std::vector<std::string> words;
    // Write has closed its stream by now, so the whole input is on disk before the load.
    game::ProgressFile file(path);
    if (file.Load([&words](const nlohmann::json& json) {
            words = game::TextsOf(json, "found word");
        }) != game::ProgressFileState::Usable)
        return 0;
    // No catch here: written words that cannot be read again throw and end the run, as a mismatch
    // does.
    const auto again =
        game::TextsOf(nlohmann::json::parse(ExtraWordRepository::Serialize(words)), "found word");
    quorel::fuzz::Require(again == words, "the words do not survive their own text");
    return 0;
}
