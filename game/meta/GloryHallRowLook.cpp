/*
 * Maps a title's status and counter to the row's caption and sprite, and to what a press does.
 */
#include "game/meta/GloryHallRowLook.h"

#include "game/core/Status.h"

namespace game {

GloryHallRowLook GloryHallRowLook::Of(std::string_view status, GoalProgress progress) {
    if (status == Status::SELECTED)
        return {std::string(kSelected), kSelectedSprite};
    if (status == Status::COMPLETED)
        return {std::string(kToSelect), kToSelectSprite};
    // A counter of 50 against a target of 50 gives the claim caption; 49 falls through to the text
    // "49/50".
    if (progress.IsReached())
        return {std::string(kClaim), {}};
    return {progress.Text(), {}};
}

GloryHallRowLook::Click GloryHallRowLook::ClickOf(std::string_view status, GoalProgress progress) {
    if (status == Status::COMPLETED)
        return Click::Select;
    if (status == Status::AVAILABLE && progress.IsReached())
        return Click::Claim;
    return Click::Nothing;
}

}  // namespace game
