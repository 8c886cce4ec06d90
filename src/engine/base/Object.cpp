/*
 * Manages the record through which owners learn of an object's end: the object makes it and marks
 * it dead, and the last watcher deletes it.
 */
#include "engine/base/Object.h"

#include "engine/base/Error.h"

namespace engine {

Owner Owner::absent(std::string epitaph) {
    Owner owner;
    owner.life = new Life{.alive = false, .epitaph = std::move(epitaph)};
    return owner;
}

void Owner::failDead() const {
    if (!life) fail("an empty handle was used");
    throw Error(life->epitaph.empty() ? "an object was used after its end" : life->epitaph);
}

void Owner::release() {
    delete life;
}

Object::Object() {
    self.life = new Owner::Life;
}

Object::~Object() {
    // Only the flag changes here; `self` then gives up its count, and the record stays while other
    // owners watch.
    self.life->alive = false;
}

}  // namespace engine
