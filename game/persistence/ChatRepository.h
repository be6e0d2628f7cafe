#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/tasks/Task.h"

namespace game {

// The chat collections; a member's name is its content asset's key. FakeNames is
// never loaded.
enum class ECollectionNames {
    FakeNames = 0,
    ChatDialogueRoutine = 1,
    ChatDialogueArgument = 2,
    ChatDialogueLooti = 3,
    ChatDialogueLiterary = 4,
};

std::string_view ToString(ECollectionNames collection);

// The set chat lines of the online match, one list per collection, each shown and sent
// exactly as stored. The four collections start loading when the component starts and
// each becomes available when its own load ends; a collection whose asset is missing
// or malformed is never added.
class ChatRepository final : public engine::Component {
public:
    engine::Task<> Load(ECollectionNames collection);

    bool IsLoaded(ECollectionNames collection) const { return chats.count(collection) != 0; }
    // The lines of one collection; empty, with a warning, for one that is not loaded.
    std::vector<std::string> Get(ECollectionNames collection) const;
    // The lines of every loaded collection, collection after collection in the order
    // their loads ended.
    std::vector<std::string> Get() const;

protected:
    void Start() override;

private:
    std::map<ECollectionNames, std::vector<std::string>> chats;
    std::vector<ECollectionNames> loaded_;  // in the order the loads ended
};

}  // namespace game
