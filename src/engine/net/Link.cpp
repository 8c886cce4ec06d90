/*
 * Keeps a list of the live links: constructing one schedules its polling and adds it, destroying
 * one takes it off.
 */
#include "engine/net/Link.h"

#include "engine/base/Runtime.h"

namespace engine {
namespace {

std::vector<Ref<Link>>& links() {
    static std::vector<Ref<Link>> list;
    return list;
}

}  // namespace

Link::Link(double poll_tick) {
    runtime().scheduler.every(this, poll_tick, [this] { poll(); });
    links().emplace_back(this);
}

Link::~Link() {
    std::erase_if(links(), [this](const Ref<Link>& link) { return link.get() == this; });
}

std::vector<Ref<Link>> Link::all() {
    // Returns a copy, so links that come or go do not disturb the caller's loop.
    return links();
}

}  // namespace engine
