#pragma once

#include <optional>
#include <string>

#include "app/face/Request.h"
#include "app/module/login/LoginQueue.h"
#include "app/module/login/Registration.h"
#include "app/module/login/Zone.h"
#include "app/net/Reply.h"

namespace LogicMsg_pb {
class LoginResp;
}

namespace korvane {

class RoleSelect;
class SdkLoginScene;

/// The attempt to enter a zone: its status, the connection, the role check, the login with its queue and first-hero
/// choice, and the start of the session.
class GameLogin : public Object {
public:
    explicit GameLogin(SdkLoginScene& scene);

    /// Asks the zone whether it is open, then goes in.
    void checkZoneStatus(AccountNames names, LoginZone zone);

    /// The session is live. The waiting indicator is still up.
    Signal<> done;
    /// The attempt is over and cleared away, and another may start.
    Signal<> failed;

private:
    void onCheckZoneResp(const WebReply& reply);
    void connect(const std::string& ip, int port);
    void doRoleCheck();
    void onRoleCheckResp(const Reply& reply);
    void onLoginQueueNotify(const Reply& reply);
    void onLoginResp(const Reply& reply);
    void doCreatePlayer();
    void startSession(const LogicMsg_pb::LoginResp& reply);
    void onInitRequestDone();

    /// Starts the time within which the server must answer, or ends it while it is the player's turn.
    void awaitServer(bool awaited);
    void giveUp(std::string_view text_key);
    void stopListening();
    void reset();

    SdkLoginScene& scene;
    AccountNames names;
    LoginZone zone;
    QueuePlace queue_place;
    Ref<LoginQueue> queue;
    Ref<RoleSelect> role_select;
    Timer patience;
    Request<> role_check;
};

}  // namespace korvane
