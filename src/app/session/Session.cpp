/*
 * Owns what lasts for one logged-in account: the registry of managers, the loader that fills it,
 * and the monitor of messages. Beginning a session builds an empty registry, the initial requests
 * fill it, and only then does listening start, which is what makes the session live. That
 * distinction decides what a connection problem does: a live session shows the status pop-up,
 * while one still on its way in is broken off. Switching accounts stops the listening and resets
 * the channel before the login screen is entered.
 */
#include "app/session/Session.h"

#include "app/config/Lang.h"
#include "app/face/FeatureGates.h"
#include "app/face/MyApp.h"
#include "app/face/Net.h"
#include "app/face/Request.h"
#include "app/global/CommManager.h"
#include "app/global/GlobalObj.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/LoginArgs.h"
#include "app/helper/ui/PopHelper.h"
#include "app/hints/guide/DialogManager.h"
#include "app/hints/guide/GuideManager.h"
#include "app/hints/red/RedManager.h"
#include "app/net/MsgCenter.h"
#include "app/net/MsgMonitor.h"
#include "app/session/GlobalListen.h"
#include "app/session/InitRequest.h"
#include "app/session/NetStatus.h"
#include "app/system/order/OrderManager.h"
#include "app/system/sdk/SdkHelper.h"
#include "app/system/sdk/SdkInterface.h"
#include "engine/scene/Director.h"
#include "native/BattleEngine.h"

namespace korvane {
namespace {

// The managers reach the network, the pop-ups and the feature gates through these functions. Power
// values arrive as fractions and are rounded for display: 99.6 is shown as 100.
StateHooks stateHooks() {
    return {
        .tell = [](int cmd, const google::protobuf::MessageLite& body) { korvane::tell(cmd, body); },
        .message = [](const std::string& text) { helper::pop::message(text); },
        .power = [](const std::string& text, double from,
                    double to) { helper::pop::power(text, std::llround(from), std::llround(to), true); },
        .power_clear_group = helper::pop::powerClearGroup,
        .is_module_open = [](Module feature) { return FeatureGates::isModuleOpen(feature); },
    };
}

}  // namespace

Session::Session() = default;
Session::~Session() = default;

GlobalObj& Session::begin(const LogicMsg_pb::PlayerInfo& player) {
    // A load still under way must end before the registry changes, or its later replies would fill
    // the new account's managers.
    loader.reset();
    registry = std::make_unique<GlobalObj>(stateHooks());
    // The managers of the higher layers, one line to each.
    registry->guide.create();
    // Takes the whole registry, so it can be created only once that exists.
    registry->red.create(*registry);
    registry->dialog.create();
    // The orders come before the listener, because the listener's timer signal is connected to
    // them on the next line.
    auto& orders = registry->order.create(helper::sdkInterface::orderKit());
    registry->global_listen.create().order_timer.connect(&orders, handler(&orders, &OrderManager::orderDealTimer));

    // Comes last, when all the managers above are in place to respond to the new record.
    registry->player().setPlayerInfo(player);
    return *registry;
}

void Session::initRequest(std::function<void()> on_done) {
    // Replaces an earlier loader. A lost reply ends in interrupt(), the same way out as a
    // connection that fails during the load.
    loader = std::make_unique<InitRequest>(handler(this, &Session::interrupt));
    loader->go([on_done = std::move(on_done)] {
        // Listening starts before the caller's handler runs, so that handler already finds the
        // session live.
        state::global_listen().startListen();
        on_done();
    });
}

void Session::toggleAccount() {
    sdk_battle_exit = state::comm().isInBattle();
    // During a battle this call only asks the battle to exit and leaves the session untouched; the
    // flag records that the exit came from here.
    if (sdk_battle_exit) return battleEngine().cpp_exitBattleFromClient();

    // The player gets out even when the kit fails.
    guarded([] { helper::sdk::onLog(AppEvent::EXIT); });
    loader.reset();
    state::global_listen().stopListen();
    state::comm().setLogined(false);

    auto& net = korvane::net();
    net.is_running = false;
    net.disconnect();
    net.reset();
    NetStatus::show(std::nullopt);
    Router::enterScene(LoginArgs{}, {.kind = Transition::Kind::ShrinkGrow, .seconds = 0.3, .color = kBlack});
}

bool Session::isLive() const {
    // A registry alone is not enough: between begin() and the end of the load it exists, but is
    // not yet being kept up to date.
    return registry && registry->global_listen().isListening();
}

void Session::wireChannel() {
    auto& hooks = net().hooks;
    hooks.show_status = handler(this, &Session::showStatus);
    // The channel works before the first login too, when there is no registry to ask; it then
    // counts as not logged in.
    hooks.is_logined = [] { return hasGlobal() && state::comm().isLogined(); };
    hooks.clear_logined = [] {
        if (hasGlobal()) state::comm().setLogined(false);
    };
    hooks.monitor = owned(this, [this](int cmd, const std::string& body) { msg_monitor->addCmd(cmd, body); });
    hooks.renew_monitor = owned(this, [this] { msg_monitor = std::make_unique<MsgMonitor>(net()); });
    // Called at once so that a monitor exists before the channel reports its first command, since
    // the hook above uses it unchecked.
    hooks.renew_monitor();
}

void Session::showStatus(NetState state) {
    // On the way in there is nobody to log in again: the registry, if any, is unfilled or another account's.
    isLive() ? NetStatus::show(state) : interrupt();
}

void Session::interrupt() {
    // This may destroy the very loader that is calling; that works because the loader runs its
    // handler from a copy and does nothing after it.
    loader.reset();
    net().is_running = false;
    net().disconnect();
    helper::pop::waiting(false, {.force = true});
    helper::pop::message(LANG("LOGIN_INTERRUPTED"));
    // Raised last, so that listeners find the load dropped and the channel already told to
    // disconnect.
    interrupted.emit();
}

Session& session() {
    return director().service<Session>();
}

void installSession(MyApp& application) {
    session().wireChannel();
    // The connection is tied to the application, while the session is looked up anew each time the
    // signal is raised.
    helper::sdkInterface::shared().toggle_account.connect(&application, [] { session().toggleAccount(); });
}

}  // namespace korvane
