/*
 * Holds what the two sorts of diamond finds share: building the request, checking and announcing
 * the reply, and the animation that carries the picture off.
 */
#include "app/module/main/city/life/Finds.h"

#include "app/config/Lang.h"
#include "app/helper/ui/MusicHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/net/MsgHelper.h"
#include "engine/action/Actions.h"

namespace korvane::city {

Base_pb::Int32IDValue findRequest(Find kind, int id) {
    return PROTO<Base_pb::Int32IDValue>(id, static_cast<int>(kind));
}

bool acceptFind(Find kind, const Base_pb::Int32IDValue& reply) {
    // A reply with another value is dropped before any sound or message.
    if (reply.value() != static_cast<int>(kind)) return false;
    helper::music::playSound("gem");
    helper::pop::message(LANG("CITY_POINT_GET"));
    return true;
}

Action collectAction(double seconds) {
    const auto vanish = act::spawn({act::moveBy(seconds, {0, 30}), act::scaleTo(seconds, 1.5), act::fadeOut(seconds)});
    // Removal waits until all three effects have ended.
    return act::sequence({vanish, act::remove()});
}

}  // namespace korvane::city
