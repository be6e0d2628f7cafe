/*
 * Builds the repositories over the context's own copy of the ORM and publishes the newest context
 * through a static pointer, which Ins checks before use.
 */
#include "game/persistence/QuorelContext.h"

#include <stdexcept>

namespace game {

QuorelContext* QuorelContext::ins_ = nullptr;

QuorelContext::QuorelContext(const VexaLite& orm)
    : orm_(orm),
      avatarShop_(orm_),
      extraWord_(orm_),
      prefs_(orm_),
      quest_(orm_),
      gloryHall_(orm_),
      progression_(orm_) {
    ins_ = this;
}

QuorelContext::~QuorelContext() {
    // Destroying an older context must not hide a newer one that has taken its place.
    if (ins_ == this)
        ins_ = nullptr;
}

QuorelContext& QuorelContext::Ins() {
    if (ins_ == nullptr)
        throw std::logic_error("the database context has not been created");
    return *ins_;
}

}  // namespace game
