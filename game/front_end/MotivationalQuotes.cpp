/*
 * Deals quotes out of a shuffled pool. Init fills and shuffles it, GetNew moves one quote at a
 * time to the given list, and an exhausted pool is refilled from that list without another
 * shuffle.
 */
#include "game/front_end/MotivationalQuotes.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Log.h"
#include "engine/runtime/Runtime.h"
#include "game/core/GameRuntime.h"
#include "game/core/IListExtensions.h"

namespace game {

void MotivationalQuotes::Init() {
    const auto asset =
        GameRuntime::Get().Services().Get<engine::Resources>().LoadText(kResourcePath);
    try {
        _quotes = nlohmann::json::parse(asset->text).get<std::vector<std::string>>();
    } catch (const nlohmann::json::exception& e) {
        // Malformed JSON or a wrong element type ends here, leaving the pool empty, so GetNew
        // returns an empty string.
        engine::Log::Error(std::string("MotivationalQuotes: the quotes cannot be read: ") +
                           e.what());
        _quotes.clear();
    }
    IListExtensions::Shuffle(_quotes);
}

std::string MotivationalQuotes::GetNew() {
    if (_quotes.empty()) {
        _quotes = std::move(_givenQuotes);
        // A moved-from vector has no guaranteed contents, so it is emptied explicitly.
        _givenQuotes.clear();
        if (_quotes.empty())
            return {};
    }
    std::string quote = _quotes.back();
    _givenQuotes.push_back(quote);
    _quotes.erase(std::find(_quotes.begin(), _quotes.end(), quote));
    return quote;
}

}  // namespace game
