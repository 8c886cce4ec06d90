#include "app/face/Request.h"

#include "app/face/Net.h"
#include "app/helper/ui/PopHelper.h"
#include "app/net/MsgCenter.h"
#include "engine/base/Runtime.h"

namespace korvane {

std::string_view nameOf(RequestEnd end) {
    switch (end) {
        case RequestEnd::Answered: return "answered";
        case RequestEnd::Refused: return "refused";
        case RequestEnd::Dropped: return "dropped";
        case RequestEnd::Disconnected: return "disconnected";
        case RequestEnd::TimedOut: return "timed out";
        case RequestEnd::Unreadable: return "unreadable";
    }
    return "?";
}

void tell(int cmd) {
    net().send({}, cmd);
}

void tell(int cmd, const google::protobuf::MessageLite& body) {
    net().send({}, cmd, body);
}

RequestBase::RequestBase(Owner owner, int cmd, RequestOptions options)
    : owner(std::move(owner)), cmd(cmd), options(options) {}

RequestBase::~RequestBase() {
    // The indicator belongs to the scene, which may outlive the screen; at shutdown there may be no stage left.
    try {
        finish();
    } catch (const std::exception&) {
    }
}

bool RequestBase::start(std::string body, Ref<Widget> button) {
    auto& net = korvane::net();
    // Listening before sending, in case the reply is already in the buffer that the next poll reads.
    net.addListen(replyCommand(cmd), this, &RequestBase::onPacket);
    last_error = 0;
    const bool written = net.send({}, cmd, std::move(body));
    sent = Sent{.at = runtime().clock.monotonic(), .connection = net.connectionNumber(), .written = written};
    if (written) {
        // Held, the button stays grey and deaf until the end, and is then as the screen has made it meanwhile.
        if (button) {
            sent->button = button;
            button->hold(true);
        }
        if (options.block) helper::pop::waiting(true, {.reason = reason()});
    }
    watch = runtime().scheduler.eachFrame(this, [this](double) { check(); });
    return written;
}

void RequestBase::finish() {
    watch.cancel();
    if (!sent) return;
    const auto ended = *std::exchange(sent, std::nullopt);
    if (!ended.written) return;
    if (ended.button) ended.button->hold(false);
    if (options.block) helper::pop::waiting(false, {.reason = reason()});
}

void RequestBase::check() {
    if (!sent) return watch.cancel();
    const auto& net = korvane::net();
    if (!owner.serving()) return finish();
    if (!sent->written) return end(RequestEnd::Dropped);
    if (!net.isConnected() || net.connectionNumber() != sent->connection) return end(RequestEnd::Disconnected);
    const bool given_up = isThrottled(cmd) && !net.isAwaiting(cmd);
    if (given_up || runtime().clock.monotonic() - sent->at >= options.time_out) {
        // A reply that comes after all is nobody's now; the player may ask again at once.
        korvane::net().forgetAwaiting(cmd);
        end(RequestEnd::TimedOut);
    }
}

void RequestBase::onPacket(const Reply& reply) {
    // What comes while this request was not written answers someone else's.
    if (!sent || !sent->written || net().connectionNumber() != sent->connection) return;
    if (!owner.serving()) return finish();
    if (!reply.failed()) return answer(reply);
    last_error = reply.error;
    finish();
    if (options.silent.empty()) {
        helper::msg::errorCheck(reply);
    } else {
        log::info("request {} refused without a word ({}): {}", cmd, options.silent, helper::msg::errorMessage(reply));
    }
    fail(RequestEnd::Refused);
}

void RequestBase::end(RequestEnd why) {
    log::info("request {} {}", cmd, nameOf(why));
    fail(why);
}

std::string RequestBase::reason() const {
    return fmt::format("request_{}", cmd);
}

}  // namespace korvane
