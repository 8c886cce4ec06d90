#pragma once

#include <functional>
#include <memory>

#include "app/Prelude.h"
#include "app/global/GlobalObj.h"
#include "app/net/ChannelHooks.h"
#include "engine/base/Signal.h"

namespace LogicMsg_pb {
class PlayerInfo;
}  // namespace LogicMsg_pb

namespace korvane {

class GlobalObj;
class InitRequest;
class MsgMonitor;
class MyApp;

/// A player's stay on the game server, from a good login to the account switch. It owns what `global()` finds.
/// The login scene calls `begin` and `initRequest`, and listens to `interrupted`.
class Session : public Object {
public:
    Session();
    ~Session() override;

    /// Makes a new registry around the player's record, in place of any earlier one.
    GlobalObj& begin(const LogicMsg_pb::PlayerInfo& player);
    /// Fills the managers from the server, starts the global listener and then calls `on_done`, unless it is
    /// `interrupted`.
    void initRequest(std::function<void()> on_done);
    /// Ends the session and returns to the login scene. In a battle it only asks the battle to end.
    void toggleAccount();

    /// From the end of the initial requests to the account switch. Only a live session is logged in again.
    bool isLive() const;

    /// The way in has failed: the connection broke before the session was live, or an initial reply was lost.
    /// The player has been told and the channel is disconnected; the login scene lets the player start again.
    Signal<> interrupted;

    /// An account switch waits for the battle's end. Whoever takes the screen back calls `toggleAccount` again.
    bool sdk_battle_exit = false;

private:
    friend void installSession(MyApp& application);

    void wireChannel();
    void showStatus(NetState state);
    void interrupt();

    std::unique_ptr<GlobalObj> registry;
    std::unique_ptr<InitRequest> loader;
    std::unique_ptr<MsgMonitor> msg_monitor;
};

Session& session();

/// Gives the channel its status pop-up and resend monitor, and the publisher's kit its account switch.
void installSession(MyApp& application);

}  // namespace korvane
