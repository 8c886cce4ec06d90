/*
 * Leads the player from the title art to a running session. When the logo ends, an account comes
 * from a saved update, the guest panel or the platform's kit; the web server registers it, and
 * afterLogin brings in the zone panel. The start button then hands account and zone to game_login,
 * whose failed signal frees the button again and whose done signal leads to the main scene or the
 * start words.
 */
#include "app/module/login/LoginScene.h"

#include "app/Ui.h"
#include "app/config/Config.h"
#include "app/config/Url.h"
#include "app/face/Layouts.h"
#include "app/face/LoginAccount.h"
#include "app/face/Net.h"
#include "app/face/Profile.h"
#include "app/face/Router.h"
#include "app/global/PlayerManager.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/ui/MusicHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/module/login/StartWords.h"
#include "app/module/login/TitleArt.h"
#include "app/module/login/ZoneLayer.h"
#include "app/module/login/update/UpdateLayer.h"
#include "app/net/MsgCenter.h"
#include "app/session/Session.h"
#include "app/system/sdk/SdkHelper.h"
#include "engine/widget/TextField.h"
#include "host/Host.h"

namespace korvane {
namespace {

enum RegistrationCode { kRegistered = 0, kNewResources = 200, kNewApplication = 201 };

constexpr std::string_view kChannelsWithoutNotice[]{"111442", "111447", "111448"};
constexpr int kLayoutZ = 100;
constexpr double kPanelDelay = 2;
/// The logo makes room for the login panel.
constexpr double kLogoLift = 110;

// Kept on each panel's box because hiding moves the box away; showPanel works out its start from
// here and not from where the box happens to be.
struct RestingPlace {
    Vec2 pos;
};

bool onDesktop() {
    return config().platform == Platform::Desktop;
}

// A positive distance goes up, a negative one down. backOut overshoots a little before it settles.
Action rise(double points) {
    return act::ease(act::moveBy(0.3, {0, points}), easing::backOut);
}

}  // namespace

LoginScene::LoginScene() {
    main_node = Layouts::loadJson(*this, "LoginScene.csb");
    main_node->zOrder(kLayoutZ);
    if (std::ranges::count(kChannelsWithoutNotice, helper::sdk::getMainChannel())) {
        main_node->child("label_copyright")->hide();
    }
    panel_login = main_node->child("panel_login");
    // Waits 500 below its place in the layout. bringInLoginPanel later raises it by 530, so it
    // comes to rest 30 above that place.
    panel_login->hide().py(panel_login->py() - 500);
    for (const auto* name : {"panel_account", "panel_guest"}) {
        const auto box = main_node->child(name)->hide().opacity(0).child("img_bg");
        box->state<RestingPlace>().pos = box->pos();
    }
    main_node->child<TextField>("panel_account/img_bg/input_account")->text(profile().getLastAccount());
    wireControls();
    game_login.failed.connect(this, [this] { reset(); });
    game_login.done.connect(this, [this] { onInitRequestDone(); });

    helper::music::playMusic("bgm-start", true);
    logo = addTitleArt(*this, handler(this, &LoginScene::onLogoEnd));
}

void LoginScene::wireControls() {
    const auto wire = [this](std::string_view path, void (LoginScene::*method)(), ClickOptions options = {}) {
        const auto button = main_node->child<Button>(path);
        button->onTouch(ClickServices::commClickHandler(this, method, std::move(options)));
        return button;
    };
    wire("panel_account/img_bg/btn_ok", &LoginScene::onBtnAccountOk);
    wire("panel_guest/img_bg/btn_sdk", &LoginScene::onBtnSDKLogin);
    wire("panel_guest/img_bg/btn_guest", &LoginScene::onBtnGuestLogin);
    btn_login = wire("panel_login/btn_login", &LoginScene::onBtnLogin, {.click_sound = "car-break"});
    btn_offline = wire("panel_login/btn_offline", &LoginScene::onBtnOffline);
    btn_offline->visible(onDesktop());
    panel_login->child<Widget>("img_zone")->onTouch(ClickServices::tintClickHandler(this, &LoginScene::onBtnZone));
}

void LoginScene::onEnter() {
    // Makes this the live login scene, which late registration replies look up. onInitRequestDone
    // clears it.
    helper::sdkInterface::shared().selo_login_scene = this;
}

void LoginScene::onLogoEnd() {
    auto& saved = profile();
    const auto saved_account = saved.getUpdateAccount();
    // An account and token saved for an update skip the panels. Both are erased before the login
    // goes on, so they serve once, and the token is already in net() when the kit is told.
    if (!saved_account.empty() && !saved.getUpdateToken().empty()) {
        net().login_token = saved.getUpdateToken();
        saved.setUpdateAccount("");
        saved.setUpdateToken("");
        helper::sdk::sdkLoginBack(saved_account);
    } else if (config().game.GUEST_LOGIN && !saved.getAccountBound()) {
        showPanel("panel_guest");
    } else {
        helper::sdk::login(this);
    }
}

void LoginScene::showPanel(std::string_view name) {
    showPanel(name, kPanelDelay);
}

// The box starts 800 above its resting place and drops by the same 800 after the delay. Stopping
// its old action first ends a flight that hidePanel may have left running, which would add to the
// drop.
void LoginScene::showPanel(std::string_view name, double delay) {
    constexpr double kDrop = 800;
    const auto panel = main_node->child(name);
    panel->stop().run(act::sequence({act::delay(delay), act::show(), act::fadeIn(0.5)}));
    const auto box = panel->child("img_bg");
    box->stop().pos(box->state<RestingPlace>().pos + Vec2(0, kDrop));
    box->run(act::sequence({act::delay(delay), rise(-kDrop)}));
}

// The box flies up while the panel fades, and the panel is hidden once the fade is done. The box
// stays 1000 higher until showPanel places it again.
void LoginScene::hidePanel(std::string_view name) {
    const auto panel = main_node->child(name);
    panel->child("img_bg")->run(rise(1000));
    panel->stop().run(act::sequence({act::fadeOut(0.5), act::hide()}));
}

void LoginScene::onBtnSDKLogin() {
    hidePanel("panel_guest");
    // After a guest's account switch the kit's answer would otherwise be taken for a binding, and log nobody in.
    loginAccount().is_guest = false;
    helper::sdk::login(this);
}

// On the desktop, or with the "win32" kit, the player types an account name first; elsewhere the
// guest is registered straight away.
void LoginScene::onBtnGuestLogin() {
    hidePanel("panel_guest");
    loginAccount().is_guest = true;
    if (onDesktop() || helper::sdk::getSDKName() == "win32") {
        showPanel("panel_account", 0.3);
    } else {
        loginWebServer();
    }
}

// The panel is hidden after both checks, so an empty name or a missing connection leaves it open
// for another try.
void LoginScene::onBtnAccountOk() {
    setOriginalAccount(main_node->child<TextField>("panel_account/img_bg/input_account")->text());
    if (original_account.empty()) return helper::pop::message(LANG("INPUT_ACCOUNT"));
    if (!onDesktop() && !host().device().has_internet) return helper::pop::message(LANG("NETWORK_INVALID"));
    hidePanel("panel_account");
    loginWebServer();
}

// Keeps the scene's name and the shared login account's in step; set both through here.
void LoginScene::setOriginalAccount(const std::string& name) {
    original_account = name;
    loginAccount().original_account = name;
}

void LoginScene::loginWebServer() {
    // The desktop asks no web server: the typed name is the account itself.
    if (onDesktop()) {
        account = original_account;
        return afterLogin();
    }
    helper::pop::waiting();
    // The kit may switch accounts meanwhile, so the reply is for whichever login scene is live by then.
    const auto deliver = [](const WebReply& reply) {
        // With no login scene live, the reply is dropped.
        if (const auto live = helper::sdkInterface::shared().selo_login_scene.as<LoginScene>())
            live->onRegResponse(reply);
    };
    helper::http::getURL(applicationOwner(), url::POST_USER_REG, deliver, {.form = registrationForm(original_account)});
}

void LoginScene::onRegResponse(const WebReply& reply) {
    helper::pop::waiting(false);
    if (!reply.isJson()) helper::pop::message(LANG("NETWORK_ERROR"));
    // A reply without a code or message can't be judged, so the player is offered another try.
    // Past this line the code may be dereferenced.
    if (!reply.code() || !reply["msg"].present()) return reLoginWebServer();

    // Comes before the switch because both afterLogin and updateResource work with the names set
    // here.
    if (const auto names = registeredNames(reply)) {
        account = names->account;
        setOriginalAccount(names->original_account);
    }
    switch (*reply.code()) {
        case kRegistered: return onRegistered(reply);
        case kNewResources:
        case kNewApplication:
            // Only a sign-in with a token outlasts the restart, and not every kit gives one.
            if (net().login_token.empty()) net().login_token = reply["token"].text();
            return updateResource();
        default: helper::http::showRefusal(reply); return reLoginWebServer();
    }
}

void LoginScene::onRegistered(const WebReply& reply) {
    // A reply without is_bind leaves the stored mark alone. A guest whose account turns out to be
    // bound is sent to the kit's login instead; clearing is_guest in the same step means the next
    // reply doesn't take this turn again.
    if (reply["is_bind"].present()) {
        const bool bound = reply["is_bind"].integer() == 1;
        profile().setAccountBound(bound);
        if (bound && std::exchange(loginAccount().is_guest, false)) return helper::sdk::login(this);
    }
    net().login_token = reply["token"].text();
    afterLogin();
}

void LoginScene::reLoginWebServer() {
    helper::pop::alert(LANG("RELOGIN_WEB"), {handler(this, &LoginScene::loginWebServer)});
}

// Giving up the update leads back to the alert that repeats the registration.
void LoginScene::updateResource() {
    const auto update = make<UpdateLayer>(account, original_account);
    update->gave_up.connect(this, [this] { reLoginWebServer(); });
    addChild(update, kLayoutZ);
    update->checkUpdate();
}

void LoginScene::afterLogin() {
    stop(TAG_CREATE_RELOGIN_BUTTON);
    removeChild("sdk_login_mask");
    // afterLogin may run again after another sign-in. The panel's entry is a relative move, so a
    // second run would push it 530 higher.
    if (!std::exchange(login_ui_status_ok, true)) bringInLoginPanel();

    // The latest zone is shown at once from the profile and refreshed by the reply. An account
    // without a history gets the first recommended zone, and until that reply comes zone may be
    // empty.
    if (const auto recent = profile().getLoginZoneList(account); !recent.empty()) {
        setZone(recent.front());
        // The name was stored at the last login, perhaps in another language.
        zones::getZoneStatus(this, account, recent.front().zone_id, handler(this, &LoginScene::onRecentZoneResp));
    } else {
        zones::getBigZoneList(this, account, handler(this, &LoginScene::onBigZoneResp));
    }
}

void LoginScene::bringInLoginPanel() {
    logo->run(act::sequence({act::delay(0.3), rise(kLogoLift)}));
    panel_login->run(act::sequence({act::delay(0.5), act::show(), rise(530)}));
    panel_login->child("press_start")->run(act::forever(act::sequence({act::fadeIn(0.7), act::fadeOut(0.3)})));
}

void LoginScene::onBigZoneResp(const WebReply& reply) {
    helper::pop::waiting(false);
    const auto recommended = zones::readList(reply["top_zones"]);
    if (reply.ok() && !recommended.empty()) setZone(recommended.front());
}

void LoginScene::onRecentZoneResp(const WebReply& reply) {
    helper::pop::waiting(false);
    const auto fresh = zones::read(reply["zone"]);
    if (!reply.ok() || fresh.zone_id == 0) return;
    zones::rename({fresh});
    // The player may have picked another zone while the request ran, and a late reply must not
    // undo that choice. The stored names are refreshed either way.
    if (zone && zone->zone_id == fresh.zone_id) setZone(fresh);
}

void LoginScene::onBtnZone() {
    panel_login->hide();
    // A relative move that the zone_select handler takes back by the same 110; the two must stay
    // equal, or the logo drifts with each visit to the list.
    logo->run(act::moveBy(0.1, {0, -kLogoLift}));
    const auto list = make<ZoneLayer>(account);
    list->name("zone_layer").addTo(this, kLayoutZ);
    list->zone_select.connect(this, [this](const std::optional<LoginZone>& chosen) {
        // An empty choice keeps the zone as it was.
        if (chosen) setZone(*chosen);
        panel_login->show();
        logo->run(act::moveBy(0.1, {0, kLogoLift}));
    });
}

// Updates the panel and the shared login account together, so the shown zone is the one that
// onBtnLogin sends.
void LoginScene::setZone(const LoginZone& chosen) {
    zone = chosen;
    panel_login->child<Image>("img_state")->texture(zones::statusPicture(chosen)).show();
    panel_login->child<Text>("label_zone")->text(chosen.zone_name);
    loginAccount().zone_name = chosen.zone_name;
}

void LoginScene::onBtnLogin() {
    if (!zone) return helper::pop::message(LANG("SELECT_ZONE_FIRST"));
    // Blocks a second attempt while one runs. game_login's failed signal enables the button again
    // through reset.
    btn_login->enabled(false);
    game_login.checkZoneStatus({account, original_account}, *zone);
}

void LoginScene::onBtnOffline() {
    // Offline play begins the session with an empty player. If the main scene doesn't open, the
    // buttons stay usable.
    session().begin({});
    if (!Router::enterScene(MainSceneArgs{}, {Transition::Kind::Flip})) return;
    btn_login->enabled(false);
    btn_offline->enabled(false);
}

void LoginScene::reset() {
    btn_login->enabled(true);
}

void LoginScene::onInitRequestDone() {
    // From here on a late registration reply finds no login scene and is dropped.
    helper::sdkInterface::shared().selo_login_scene = nullptr;
    // A status of 0 sends the player to the start words, a second later and with the waiting
    // indicator still up; showStartWords takes it down. Other players go straight to the main
    // scene.
    if (state::player().guide_battle_status() == 0) {
        perform([this] { showStartWords(); }, 1);
        return;
    }
    helper::pop::waiting(false);
    panel_login->hide();
    Router::enterScene(MainSceneArgs{}, {.kind = Transition::Kind::ShrinkGrow, .seconds = 0.3, .color = kBlack});
}

void LoginScene::showStartWords() {
    helper::pop::waiting(false);
    panel_login->hide();
    // When the words are over the guide battle opens, with the main scene to fall back on.
    Router::openPopup<StartWords>(owned(this, [] {
        // The words have no other way out, so a battle that fails to start is passed over.
        if (!guarded([] { helper::links::toBattle(GameConfig::GUIDE_PASS_ID); })) helper::links::toMainScene();
    }));
}

}  // namespace korvane
