#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "app/Prelude.h"
#include "app/net/MsgHelper.h"
#include "app/net/Reply.h"
#include "engine/base/Scheduler.h"
#include "engine/widget/Widget.h"

namespace korvane {

/// How a request ended.
enum class RequestEnd {
    /// A good reply, which the reply handler has had.
    Answered,
    /// The server said no, and the player has seen the text of its error.
    Refused,
    /// It never went out: there was no connection, or one of its kind was still waiting for a reply.
    Dropped,
    /// The connection that carried it was lost.
    Disconnected,
    /// No reply came in time, or the throttle stopped waiting for one.
    TimedOut,
    /// A reply came whose body does not decode. The error hook has it too.
    Unreadable,
};

std::string_view nameOf(RequestEnd end);

struct RequestOptions {
    /// Raises the waiting indicator, which keeps all touches from the scene, until the request ends.
    bool block = false;
    /// Without a reply for so long, the request ends; by default when the throttle stops waiting too.
    double time_out = 10;
    /// Why a refusal may pass without a word, for a request whose refusal the player need not see; it is logged
    /// with this reason. Left empty, a refusal shows the text of its error.
    std::string_view silent;
};

template <class Body = void, class Context = std::monostate>
class Request;

/// What a pop-up holds to send through a request of the screen beneath it or of its feature's service: it may close
/// as soon as it has sent, and the holder still hears the reply, the refusal or the time-out. False once the holder's
/// request is gone, and then sending does nothing.
template <class Body = void, class Context = std::monostate>
class SendThrough {
public:
    SendThrough() = default;

    bool send(const google::protobuf::MessageLite& body, Context context = {}, Ref<Widget> button = {}) const {
        return *this && request->send(body, std::move(context), std::move(button));
    }
    bool send(Ref<Widget> button = {}) const requires std::is_same_v<Context, std::monostate> {
        return *this && request->send(std::move(button));
    }
    /// Whether the holder's request still waits for the reply to the last one sent.
    bool pending() const { return *this && request->pending(); }
    explicit operator bool() const { return holder.alive(); }
    /// The holder's request, with which an answer that only sends through it ends: `owned(through, ...)`.
    operator const Owner&() const { return holder; }

private:
    friend class Request<Body, Context>;
    explicit SendThrough(Request<Body, Context>* request) : holder(request), request(request) {}

    Owner holder;
    Request<Body, Context>* request = nullptr;
};

/// Tells the server what no screen waits on, such as a view that the player has left or a battle that has loaded.
/// Whatever it answers goes to the listeners; a player's action or a question is a `Request`.
void tell(int cmd);
void tell(int cmd, const google::protobuf::MessageLite& body);

/// What every `Request` shares: sending, watching and ending. See `Request`.
class RequestBase : public Object {
public:
    /// Whether a request has been sent and not yet ended.
    bool pending() const { return sent.has_value(); }
    /// The error of the last refusal; 0 when there was none.
    int error() const { return last_error; }
    int command() const { return cmd; }

protected:
    RequestBase(Owner owner, int cmd, RequestOptions options);
    ~RequestBase() override;

    /// False when a request waits already: that one keeps its place and its context.
    bool start(std::string body, Ref<Widget> button);
    /// The context of the request that has ended goes to these.
    virtual void answer(const Reply& reply) = 0;
    virtual void fail(RequestEnd end) = 0;
    /// Forgets the request that waits, and lets go of its button and the waiting indicator.
    void finish();

private:
    struct Sent {
        double at = 0;
        int connection = 0;
        bool written = false;
        Ref<Widget> button;
    };

    void onPacket(const Reply& reply);
    void check();
    void end(RequestEnd why);
    std::string reason() const;

    Owner owner;
    int cmd;
    RequestOptions options;
    std::optional<Sent> sent;
    Timer watch;
    int last_error = 0;
};

namespace request_detail {

template <class Body, class Context>
struct Handlers {
    using Reply = std::function<void(const Body&, const Context&)>;
    using Failure = std::function<void(RequestEnd, const Context&)>;
};
template <class Body>
struct Handlers<Body, std::monostate> {
    using Reply = std::function<void(const Body&)>;
    using Failure = std::function<void(RequestEnd)>;
};
template <class Context>
struct Handlers<void, Context> {
    using Reply = std::function<void(const Context&)>;
    using Failure = std::function<void(RequestEnd, const Context&)>;
};
template <>
struct Handlers<void, std::monostate> {
    using Reply = std::function<void()>;
    using Failure = std::function<void(RequestEnd)>;
};

template <class Function, class Context, class... Args>
void call(const Function& function, const Context& context, Args&&... args) {
    if (!function) return;
    if constexpr (std::is_same_v<Context, std::monostate>) {
        function(std::forward<Args>(args)...);
    } else {
        function(std::forward<Args>(args)..., context);
    }
}

}  // namespace request_detail

/// A request for which a screen waits: it greys the button that sent it or raises the waiting indicator, and ends
/// on the reply, a refusal, a drop, a lost connection or a time-out alike, letting go of both. It keeps the
/// context of the request that really went out, so that a reply is credited to what was asked for. A refusal
/// shows the text of its error; `onFailure` hears every end but a good reply. Keep it as a member of its screen:
///
///     Request<ConfigMsg_pb::MissionRewardList, int> claim{this, GameCmd_pb::MISSION_COMPLETE, &Missions::onClaim};
///     claim.send(PROTO<Base_pb::Int32IDValue>(mission_id, 0), mission_id, button);
///     void Missions::onClaim(const ConfigMsg_pb::MissionRewardList& rewards, const int& mission_id) { ... }
///
/// `Body` is the reply's message, `void` for a reply without one, `Reply` for the packet itself; `Context` may be
/// left out. A pop-up that sends and may close before the reply comes sends through `through()` of a request held
/// by the screen beneath it, which shows the outcome. The handlers run until the owner is removed or dies, and a
/// request ends with its owner without a word. A member initialised in the class needs the message's header; one
/// initialised in the constructor does not.
template <class Body, class Context>
class Request : public RequestBase {
public:
    using OnReply = typename request_detail::Handlers<Body, Context>::Reply;
    using OnFailure = typename request_detail::Handlers<Body, Context>::Failure;

    Request(Owner owner, int cmd, OnReply on_reply = {}, RequestOptions options = {})
        : RequestBase(std::move(owner), cmd, options), on_reply(readerOf(std::move(on_reply))) {}
    /// With one of the owner's methods for the reply.
    template <class T, class Method>
    Request(T* owner, int cmd, Method method,
            RequestOptions options = {}) requires std::is_member_function_pointer_v<Method>
        : RequestBase(Owner(owner), cmd, options), on_reply(readerOf(bind(owner, method))) {}

    /// Sends, unless a request of this one waits already: then it returns false and that one goes on. It is false
    /// too when the channel drops the request, which then ends as `Dropped` in the next frame. `button` stays grey
    /// and deaf until the request ends.
    bool send(const google::protobuf::MessageLite& body, Context context = {}, Ref<Widget> button = {}) {
        return sendBytes(body.SerializeAsString(), std::move(context), std::move(button));
    }
    /// For a request without a body.
    bool send(Context context = {}, Ref<Widget> button = {}) requires(!std::is_same_v<Context, std::monostate>) {
        return sendBytes({}, std::move(context), std::move(button));
    }
    bool send(Ref<Widget> button = {}) requires std::is_same_v<Context, std::monostate> {
        return sendBytes({}, {}, std::move(button));
    }

    /// A handle for a pop-up to send through this request; see `SendThrough`.
    SendThrough<Body, Context> through() { return SendThrough<Body, Context>(this); }

    /// The context of the request that waits; null when none does.
    const Context* asked() const { return pending() ? &*context : nullptr; }

    /// Runs after a refusal, a drop, a lost connection or a time-out, when the screen must do more than the kit.
    void onFailure(OnFailure handler) { on_failure = std::move(handler); }

    /// Takes only the good replies whose body passes the test, for two requests of one command asked back to back
    /// whose replies say which they answer: another is left to the other, and this one waits on.
    template <class Test>
    void onlyIf(Test test) requires(!std::is_void_v<Body> && !std::is_same_v<Body, Reply>) {
        takes = [test = std::move(test)](const Reply& reply) {
            std::remove_cv_t<Body> body;
            // One that does not decode is taken, and ends the request as unreadable.
            return !body.ParseFromString(reply.body) || test(body);
        };
    }

private:
    /// Sets `read` once the body has been decoded, before the handler runs.
    using Reader = std::function<void(const Reply&, const Context&, bool& read)>;

    template <class T, class Method>
    static OnReply bind(T* owner, Method method) {
        return [owner, method]<class... Args>(const Args&... args) { (owner->*method)(args...); };
    }

    // The body is read here, which is compiled only where the request is made.
    static Reader readerOf(OnReply handler) {
        return [handler = std::move(handler)](const Reply& reply, const Context& context, bool& read) {
            if constexpr (std::is_void_v<Body>) {
                read = true;
                request_detail::call(handler, context);
            } else if constexpr (std::is_same_v<Body, Reply>) {
                read = true;
                request_detail::call(handler, context, reply);
            } else {
                const auto body = RESP<Body>(reply.body);
                read = true;
                request_detail::call(handler, context, body);
            }
        };
    }

    bool sendBytes(std::string body, Context given, Ref<Widget> button) {
        if (pending()) return false;
        context = std::move(given);
        return start(std::move(body), std::move(button));
    }

    // A reply that does not decode still ends the request, so that a screen waiting on it does not wait forever;
    // the error goes on to the error hook.
    void answer(const Reply& reply) override {
        if (takes && !takes(reply)) return;
        const auto asked_for = std::move(*context);
        finish();
        bool read = false;
        try {
            on_reply(reply, asked_for, read);
        } catch (...) {
            if (!read) request_detail::call(on_failure, asked_for, RequestEnd::Unreadable);
            throw;
        }
    }

    void fail(RequestEnd end) override {
        const auto asked_for = std::move(*context);
        finish();
        request_detail::call(on_failure, asked_for, end);
    }

    Reader on_reply;
    OnFailure on_failure;
    std::function<bool(const Reply&)> takes;
    std::optional<Context> context;
};

}  // namespace korvane
