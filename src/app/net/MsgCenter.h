#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "app/Prelude.h"
#include "app/net/ChannelHooks.h"
#include "app/net/MsgControl.h"
#include "app/net/MsgListener.h"
#include "app/net/Packet.h"
#include "engine/net/TcpClient.h"

namespace google::protobuf {
class MessageLite;
}

namespace support {
struct ChannelDoor;
}

namespace korvane {

struct Settings;
class BattleBridge;
class InitRequest;
class MsgMonitor;
class RequestBase;
void tell(int cmd);
void tell(int cmd, const google::protobuf::MessageLite& body);
namespace server_time {
void ask();
}

/// The right to write on the channel, which the compiler holds to the kit's senders: a `Request` and `tell`, the
/// server-time ask, the start-up's asking for the player's lists, the resend monitor and the battle, which speaks the
/// protocol itself. Everyone else asks through a `Request`; the tests that write raw on purpose go through one door.
class SendKey {
    SendKey() = default;
    friend class BattleBridge;
    friend class InitRequest;
    friend class MsgMonitor;
    friend class RequestBase;
    friend void tell(int cmd);
    friend void tell(int cmd, const google::protobuf::MessageLite& body);
    friend void server_time::ask();
    friend struct ::support::ChannelDoor;
};

ChannelKeys channelKeys(const Settings& settings);

struct SendOptions {
    /// Has the resend monitor repeat the request until it is answered.
    bool monitor = false;
};

/// The client's one link to the game server: it frames requests, and hands replies and pushes to their listeners.
class MsgCenter : public Object {
public:
    explicit MsgCenter(ChannelKeys keys);

    /// Connects, and keeps trying. An empty host or a port of 0 stands for the last one. `on_connected` runs once, in
    /// place of the status pop-up; pass `handler(this, &X::onConnected)` so that it ends with its object.
    void connect(std::string host = {}, int port = 0, std::function<void()> on_connected = {});
    /// Also ends an attempt in progress and all retries.
    void disconnect();
    void reconnect();
    bool isConnected() const { return socket.isConnected(); }

    void login(std::string_view account, int zone_id, bool is_reconnect);

    /// A request is dropped without a word while there is no connection, or while one of its kind waits for a reply.
    /// True when it went out; screens leave that to the kit's `Request`, and otherwise wait for the listener.
    bool send(SendKey, int cmd, const google::protobuf::MessageLite& body, SendOptions options = {});
    bool send(SendKey, int cmd, std::string body = {}, SendOptions options = {});
    /// Whether the throttle still waits for the reply to a request of this kind.
    bool isAwaiting(int cmd) const { return msg_control.isWaiting(cmd); }
    /// Stops waiting for the reply to a request of this kind, so that the next one goes out. For a request that its
    /// sender has given up on: before login the throttle forgets nothing by age.
    void forgetAwaiting(int cmd) { msg_control.checkOut(replyCommand(cmd)); }
    /// Counts the connections made, so that a reply can be told from one that the last connection took with it.
    int connectionNumber() const { return connections; }

    /// With `ok`, notes a sign of life. Without, reconnects when the last one is too long ago.
    void heartBeat(bool ok = false);
    /// Drops every listener and every open or monitored request; for an account switch, after `disconnect`.
    void reset();

    template <class T, class Base>
    void addListen(int cmd, T* object, void (Base::*method)(const Reply&)) {
        listen_manager.addListen(cmd, {object, method});
    }
    void addListen(int cmd, Owner owner, Listener::Function function);
    void removeListen(int cmd, const Owner& owner) { listen_manager.removeListen(cmd, owner); }
    void removeListenByObj(const Owner& owner) { listen_manager.removeListenByObj(owner); }
    void clearRemovedListens() { listen_manager.clearRemovedListens(); }

    template <class T, class Base>
    void setGlobalListen(T* object, void (Base::*method)(const Reply&)) {
        listen_manager.setGlobalListen(Listener(object, method));
    }
    void setGlobalListen() { listen_manager.setGlobalListen(std::nullopt); }

    /// Takes bytes of the server's stream and delivers every packet that they complete.
    void onReceive(std::string_view bytes);

    ChannelHooks hooks;
    /// A game session is live, so a lost connection is shown to the player.
    bool is_running = false;
    std::string login_token;
    struct {
        /// The device clock at the server's last sign of life; 0 for none.
        std::int64_t last_at = 0;
    } heartbeat;

private:
    bool write(int cmd, std::string body, SendOptions options);
    void init();
    void onStatus(TcpStatus status);
    bool parsePacket(Reply& reply);
    void showStatus(NetState state) const;
    void checkLateReplies();

    ChannelKeys keys;
    TcpClient socket;
    PacketReader buf;
    std::uint32_t send_sequence = 0;
    int connections = 0;
    std::function<void()> on_connected;
    std::string last_ip;
    int last_port = 0;
    /// A login was written on this connection and not yet answered: a login reply at any other time was asked for
    /// by nobody, and would stand a session on a record that the server never meant for it.
    bool login_awaited = false;
    MsgListener listen_manager;
    MsgControl msg_control;
};

}  // namespace korvane
