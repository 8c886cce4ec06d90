#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "app/Prelude.h"
#include "app/net/MsgHelper.h"
#include "app/net/Reply.h"

namespace korvane {

namespace hear_detail {
/// Calls `on_reply` with every good reply or push of `cmd` until `owner` ends.
void listen(int cmd, Owner owner, std::function<void(const Reply&)> on_reply);
}  // namespace hear_detail

/// Hears the replies and pushes of one kind that several screens show, whoever asked for them, until `owner` ends:
///
///     hear<Base_pb::Int64Array>(GameCmd_pb::PET_BATTLE_LIST, this, &PetList::onBattleList);
///
/// A refusal is not heard here: the `Request` that asked shows it, once. `Body` is the message, `void` for none; a
/// body that does not decode throws, which ends the handler before it has changed anything.
template <class Body, class Handler>
void hear(int cmd, Owner owner, Handler on_body) {
    hear_detail::listen(cmd, std::move(owner), [on_body = std::move(on_body)](const Reply& reply) {
        if constexpr (std::is_void_v<Body>) {
            on_body();
        } else {
            on_body(RESP<Body>(reply.body));
        }
    });
}

/// With one of the owner's methods.
template <class Body, class T, class Method>
void hear(int cmd, T* owner, Method method) requires std::is_member_function_pointer_v<Method> {
    hear<Body>(cmd, Owner(owner), [owner, method]<class... Args>(const Args&... args) { (owner->*method)(args...); });
}

}  // namespace korvane
