/*
 * Compares the trigger overlaps of this frame with those of the last and tells both sides of each
 * pair that changed. Update takes the world shape of each active collider once, tests the pairs,
 * and replaces contacts_ before any handler runs. Exits are then sent before enters. With A-B and
 * B-C held and B-C and C-D found now, A-B gets an exit, C-D an enter, and B-C hears nothing.
 */
#include "engine/input/TriggerTracker.h"

#include <algorithm>

#include "engine/input/HandlerDispatch.h"
#include "engine/input/TriggerHandler.h"
#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

// Both references are resolved anew for each call, because a handler told earlier in the same
// Update may have destroyed either collider.
void Tell(const Ref<Collider2D>& listener, const Ref<Collider2D>& other, bool enter) {
    Collider2D* self = listener.Get();
    Collider2D* partner = other.Get();
    if (self == nullptr || partner == nullptr)
        return;
    if (enter) {
        SendToHandlers<TriggerHandler>(self->GetGameObject(), "OnTriggerEnter2D",
                                       [&](TriggerHandler& h) { h.OnTriggerEnter2D(*partner); });
    } else {
        SendToHandlers<TriggerHandler>(self->GetGameObject(), "OnTriggerExit2D",
                                       [&](TriggerHandler& h) { h.OnTriggerExit2D(*partner); });
    }
}

}  // namespace

void TriggerTracker::Update(const Runtime& runtime) {
    std::vector<Collider2D*> colliders;
    std::vector<Collider2D::WorldShape> shapes;
    for (Collider2D* c : runtime.EnabledOfKind<Collider2D>()) {
        // A skipped collider takes part in no current pair, so the contacts it had fall into
        // `ended` below.
        if (!c->IsActiveAndEnabled())
            continue;
        colliders.push_back(c);
        shapes.push_back(c->GetWorldShape());
    }
    std::vector<Contact> current;
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        for (std::size_t j = i + 1; j < colliders.size(); ++j) {
            if (!colliders[i]->IsTrigger() && !colliders[j]->IsTrigger())
                continue;
            if (Collider2D::Overlap(shapes[i], shapes[j]))
                current.push_back({colliders[i], colliders[j]});
        }
    }
    // The order within a pair counts: A-B does not match B-A, which relies on EnabledOfKind
    // keeping its relative order between frames. A destroyed collider matches nothing, not even
    // another destroyed one, so its pair ends and Tell drops it.
    const auto same = [](const Contact& a, const Contact& b) {
        return a.first.Get() != nullptr && a.first.Get() == b.first.Get() &&
               a.second.Get() != nullptr && a.second.Get() == b.second.Get();
    };
    const auto contains = [&](const std::vector<Contact>& list, const Contact& c) {
        return std::any_of(list.begin(), list.end(), [&](const Contact& x) { return same(x, c); });
    };
    std::vector<Contact> ended;
    for (const Contact& c : contacts_) {
        if (!contains(current, c))
            ended.push_back(c);
    }
    std::vector<Contact> began;
    for (const Contact& c : current) {
        if (!contains(contacts_, c))
            began.push_back(c);
    }
    contacts_ = std::move(current);
    for (const Contact& c : ended) {
        Tell(c.first, c.second, false);
        Tell(c.second, c.first, false);
    }
    for (const Contact& c : began) {
        Tell(c.first, c.second, true);
        Tell(c.second, c.first, true);
    }
}

}  // namespace engine
