#pragma once

#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// One row of a leaderboard: rank (a cup for the first three), the player's
// face, name and honour title, and their number of online wins; the player's
// own row is marked. The row shows once its face has loaded.
class ItemLeaderboard final : public engine::Component {
public:
    // Scene data.
    engine::Ref<engine::Text> rank;
    engine::Ref<engine::Text> userName;
    engine::Ref<engine::Text> onlinePlay;
    engine::Ref<engine::Text> gloryHallName;
    engine::Ref<engine::Image> avatar;
    engine::Ref<engine::Image> isYouOverlay;
    engine::Ref<engine::Image> goldCup;
    engine::Ref<engine::Image> silverCup;
    engine::Ref<engine::Image> cooperCup;

    // The row's look, on a new inactive object under the parent: the template
    // both boards make their rows from.
    static engine::GameObject& BuildTemplate(engine::GameObject& parent);

    // The avatar is a catalogue key; an unknown one shows the default face.
    engine::Task<> Init(int index, std::string displayName, std::string avatarKey, int score,
                        bool isOwn, std::string title);
};

}  // namespace game
