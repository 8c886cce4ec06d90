#include "tests/support/journey/GamePlayer.h"

#include <algorithm>
#include <optional>

#include "app/comm/PromotionRules.h"
#include "app/component/RecordView.h"
#include "app/face/MyApp.h"
#include "app/face/Net.h"
#include "app/face/PopupLayer.h"
#include "app/hints/guide/GuideLayer.h"
#include "app/net/MsgCenter.h"
#include "app/system/sdk/SdkHelper.h"
#include "engine/scene/Director.h"
#include "host/simulated/SimulatedHost.h"
#include "tests/support/player/Aim.h"
#include "tests/support/player/Screen.h"

namespace support {

using namespace korvane;

namespace {

constexpr std::string_view kDialog = "DialogLayer/bg";
constexpr int kMaxTutorialTaps = 200;
/// A dialogue opens a moment after its step's first spotlight.
constexpr double kDialogLag = 0.1;

Ref<GuideLayer> litOverlay() {
    const auto found = screen::find("guide_layer");
    const auto overlay = found.empty() ? nullptr : found.front().as<GuideLayer>();
    return overlay && overlay->spotlit() && !director().changingScene() ? overlay : nullptr;
}

/// A point at which a tap both works the spotlit control and satisfies the spotlight.
Vec2 aimAtSpotlit(const GuideLayer& overlay) {
    const auto control = overlay.spotlit();
    const auto aim = Aim::at(control);
    if (!aim.point) fail("the spotlit {} {}", control->path(), aim.obstacle);
    if (overlay.area()->contains(*aim.point)) return *aim.point;
    const auto shared = overlay.area()->intersection(control->worldBox());
    if (shared.empty()) fail("{} has moved out of its spotlight", control->path());
    return shared.center();
}

/// Whether the node lies over the whole screen.
bool coversScreen(const Ref<Node>& node) {
    const Rect screen(screenSize());
    const auto shared = node->worldBox().intersection(screen);
    return shared.width >= screen.width && shared.height >= screen.height;
}

}  // namespace

Ref<Node> screenInFront() {
    const auto scene = director().scene();
    for (const auto& node : screen::nodes()) {
        // A cover that the application lays over the whole of every scene, such as the one between a battle and what
        // follows; not a message that runs along the top.
        if (node->parent() && node->parent()->name() == "notify_layer" && coversScreen(node)) return node;
        // The tutorial's layer stands over every screen, and is no screen of its own.
        if (node->parent() == scene && node->zOrder() >= kFrontLayerZ && !node.as<GuideLayer>()) return node;
    }
    return scene;
}

GamePlayer& GamePlayer::awaitStart() {
    waitFor("the end of start-up", [] { return app().hasCSV() && !app().getNotifyChild("csv_loading"); });
    return *this;
}

GamePlayer& GamePlayer::expectScene(std::string_view name) {
    waitFor(fmt::format("the scene {}", name), [&] {
        const auto scene = director().scene();
        return scene && scene->name() == name && !director().changingScene();
    });
    return *this;
}

GamePlayer& GamePlayer::readDialog() {
    do {
        tap(kDialog);
    } while (sees(kDialog));
    return *this;
}

GamePlayer& GamePlayer::tapSpotlit() {
    do {
        waitFor("a spotlight", [this] { return sees(kDialog) || litOverlay(); }).wait(kDialogLag);
        if (sees(kDialog)) readDialog();
    } while (!litOverlay());
    tapAt(aimAtSpotlit(*litOverlay()));
    return *this;
}

GamePlayer& GamePlayer::followTutorial(std::string_view what, const std::function<bool()>& arrived) {
    for (int taps = 0; taps < kMaxTutorialTaps; ++taps) {
        waitFor(fmt::format("the tutorial to lead to {}", what),
                [&] { return arrived() || sees(kDialog) || litOverlay(); });
        if (arrived()) return *this;
        sees(kDialog) ? readDialog() : tapSpotlit();
    }
    fail("the tutorial goes round in circles, and never leads to {}", what);
}

GamePlayer& GamePlayer::signIn(std::string_view account) {
    awaitStart();
    const auto kit = helper::sdk::getSDKName();
    if (kit == "facebook" && host().device().platform == Platform::Android) {
        // This edition asks for the account on the kit's own page.
        auto& phone = dynamic_cast<SimulatedHost&>(host());
        phone.onCall("fbLogin",
                     [&phone, name = std::string(account)](const HostCall&) { phone.answerText("fbInit", name); });
    } else if (kit != "win32") {
        // The other kits sign in whom the test has scripted them to.
    } else {
        type("panel_account/input_account", account).tap("panel_account/btn_ok");
    }
    return *this;
}

GamePlayer& GamePlayer::logIn(std::string_view account) {
    signIn(account).tap("btn_login");
    waitFor("the game server's welcome", [this] { return net().is_running || sees("RoleSelect"); });
    if (sees("RoleSelect")) tap("RoleSelect/panel1").tap("RoleSelect/btn_start");
    waitFor("the first scene",
            [this] { return !sees("panel_login") && !director().pendingScene() && !director().changingScene(); });
    return *this;
}

GamePlayer& GamePlayer::enterCity(std::string_view account) {
    logIn(account);
    if (sees("StartWords")) {
        tap("StartWords");
        winBattle();
    }
    return expectScene("MainScene");
}

GamePlayer& GamePlayer::winBattle(int stars) {
    expectScene("BattleScene").tap(fmt::format("panel_orders/btn_win{}", stars));
    return *this;
}

GamePlayer& GamePlayer::leave() {
    static constexpr std::string_view kWaysBack[] = {"btn_back", "btn_close", "img_close", "bt_close", "bt_back"};
    waitFor("the end of the scene change", [] { return !director().changingScene() && !director().pendingScene(); });
    const auto wayBack = [] {
        for (const auto& node : screen::nodes()) {
            if (std::ranges::find(kWaysBack, node->name()) == std::end(kWaysBack)) continue;
            if (const auto point = Aim::at(node).point) return point;
        }
        return std::optional<Vec2>();
    };
    // A pop-up without such a button closes on a tap outside it, as at the foot of the screen.
    const auto outside = Vec2{screenSize().width / 2, 4};
    return static_cast<GamePlayer&>(tapAt(wayBack().value_or(outside)));
}

GamePlayer& GamePlayer::openEventTab(std::string_view key) {
    const auto tabs = find<RecordView<Promotion>>("list_activity");
    const auto place = tabs->find([&](const Promotion& event) { return event.k() == key; });
    if (!place) fail("the events hub has no tab of {}", key);
    tap(fmt::format("list_activity/#{}", *place)).wait(1);
    return *this;
}

}  // namespace support
