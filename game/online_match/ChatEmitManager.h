#pragma once

#include <string>

#include "game/core/server/ChatLine.h"

namespace game {

class BotManager;
class SendChat;

// Sends the player's chat lines: each shows at once in the player's own
// bubble, and goes to the opponent unless the opponent is a bot.
class ChatEmitManager {
public:
    ChatEmitManager(SendChat& sendChat, BotManager& botManager)
        : sendChat(&sendChat), botManager(&botManager) {}

    // Throws std::invalid_argument for a type that is neither emoji nor text.
    void EmitChat(const std::string& message, EChatType type);

private:
    // Application-wide, alive for the run.
    SendChat* sendChat;
    BotManager* botManager;
};

}  // namespace game
