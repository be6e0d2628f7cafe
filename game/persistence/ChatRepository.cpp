/*
 * Loads the set chat lines and hands out copies of them. Start launches four independent loads;
 * each one, when it succeeds, puts its lines in chats and its name in loaded_, and the two Get
 * calls read from these. Until then a collection counts as not loaded, so callers can see a
 * partial set.
 */
#include "game/persistence/ChatRepository.h"

#include <exception>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/platform/Log.h"
#include "engine/runtime/Ref.h"
#include "game/persistence/ContentJson.h"

namespace game {

std::string_view ToString(ECollectionNames collection) {
    switch (collection) {
        case ECollectionNames::FakeNames:
            return "FakeNames";
        case ECollectionNames::ChatDialogueRoutine:
            return "ChatDialogueRoutine";
        case ECollectionNames::ChatDialogueArgument:
            return "ChatDialogueArgument";
        case ECollectionNames::ChatDialogueLooti:
            return "ChatDialogueLooti";
        case ECollectionNames::ChatDialogueLiterary:
            return "ChatDialogueLiterary";
    }
    // Reached only by a value outside the enumerators, such as a cast number.
    return "";
}

void ChatRepository::Start() {
    for (const ECollectionNames collection :
         {ECollectionNames::ChatDialogueArgument, ECollectionNames::ChatDialogueLiterary,
          ECollectionNames::ChatDialogueLooti, ECollectionNames::ChatDialogueRoutine}) {
        // Each load is bound to this component, because Load writes to its members after the
        // await.
        Load(collection).BindTo(engine::Ref<engine::Object>(this)).Forget();
    }
}

engine::Task<> ChatRepository::Load(ECollectionNames collection) {
    const std::string key(ToString(collection));
    std::vector<std::string> lines;
    try {
        auto load = LoadContentJson(key);
        const nlohmann::json json = co_await std::move(load);
        lines = TextsOf(json, "line");
    } catch (const engine::OperationCanceledException&) {
        throw;
    } catch (const std::exception& e) {
        throw std::runtime_error("ChatRepository: the chat collection " + key +
                                 " cannot be loaded: " + e.what());
    }
    // A repeated load replaces the lines but keeps the collection's first place, so Get never
    // returns it twice. A failed load does not get here and leaves earlier lines alone.
    if (chats.count(collection) == 0)
        loaded_.push_back(collection);
    chats[collection] = std::move(lines);
}

std::vector<std::string> ChatRepository::Get(ECollectionNames collection) const {
    const auto it = chats.find(collection);
    if (it == chats.end()) {
        engine::Log::Warning("ChatRepository: the chat collection " +
                             std::string(ToString(collection)) + " is not loaded");
        return {};
    }
    return it->second;
}

std::vector<std::string> ChatRepository::Get() const {
    std::vector<std::string> lines;
    for (const ECollectionNames collection : loaded_) {
        // Load adds to loaded_ and chats together, so at finds the key. If Looti ends first with 2
        // lines and Routine next with 3, the result is 5 lines, Looti's first.
        const std::vector<std::string>& collectionLines = chats.at(collection);
        lines.insert(lines.end(), collectionLines.begin(), collectionLines.end());
    }
    return lines;
}

}  // namespace game
