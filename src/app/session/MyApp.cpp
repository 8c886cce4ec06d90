/*
 * Holds the single application object with its long-lived parts, and carries out the changes of
 * scene and the placing of pop-ups for the router. The constructor publishes the object through a
 * file-level pointer, and the free functions at the end reach the parts through it, so they work
 * only between construction and destruction. Running starts the error log, connects the background
 * and foreground events and then hands over to the startup sequence. The tables come later, when
 * they are asked for.
 */
#include "app/face/MyApp.h"

#include <optional>

#include "app/config/Config.h"
#include "app/config/Constants.h"
#include "app/config/Lang.h"
#include "app/csv/CSVTables.h"
#include "app/face/ExitServices.h"
#include "app/face/FeatureGates.h"
#include "app/face/LoginAccount.h"
#include "app/face/Net.h"
#include "app/face/PopupLayer.h"
#include "app/face/Profile.h"
#include "app/face/PublisherChannel.h"
#include "app/face/StartServices.h"
#include "app/global/profile/GameProfile.h"
#include "app/helper/ui/MusicHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/RichText.h"
#include "app/net/MsgCenter.h"
#include "app/session/startup/ErrorLog.h"
#include "app/session/startup/Startup.h"
#include "app/system/ClockLog.h"
#include "app/system/Screens.h"
#include "app/system/sdk/SdkHelper.h"
#include "engine/base/Runtime.h"
#include "engine/render/PictureCache.h"
#include "engine/scene/Director.h"
#include "engine/widget/Text.h"
#include "native/NativePart.h"

namespace korvane {
namespace {

// The numbers tried run from 0 to 5 for each prefix.
constexpr int kNumberedSheets = 6;

MyApp* current = nullptr;

}  // namespace

// The parts are built before the application is published and destroyed after it is withdrawn, so
// neither their constructors nor their destructors can reach it through app(). Members are built
// in the order written and destroyed in reverse.
struct MyApp::Parts {
    Screens screens;
    struct Tables {
        // The language table is passed only when a language is configured; otherwise the pointer
        // is null.
        CSVTables store{runtime().files,
                        {.csv_lang = config().game.USE_LANG.empty() ? nullptr : &config().texts.csvLang()}};
        // Must stay below the store: it is built from it, and so is also destroyed before it.
        CurrentTables current{store};
    };

    GameProfile profile;
    MsgCenter net{channelKeys(config())};
    std::optional<Tables> tables;
    std::optional<ErrorLog> error_log;
    Startup startup;
    ClockLog clock_log;
};

MyApp::MyApp() : parts(std::make_unique<Parts>()) {
    // Checked before the assignment, so a second object cannot displace the first.
    if (current) fail("an application object exists already");
    current = this;
    helper::music::applyProfile(parts->profile);
    RichText::install();
    parts->screens.missed.connect(this, [](std::string_view) { helper::pop::message(LANG("MODULE_NOT_OPEN")); });
    entering_scene.connect(this, [](const Router::NamedScene&) { helper::pop::resetBubble(); });
}

MyApp::~MyApp() {
    // Screens use the application as they leave.
    director().clear();
    // The log was given this object's error signal, so it is dropped while the object is still
    // whole and reachable.
    parts->error_log.reset();
    current = nullptr;
}

MsgCenter& MyApp::net() const {
    return parts->net;
}

GameProfile& MyApp::profile() const {
    return parts->profile;
}

void MyApp::run() {
    // Comes first so that the log is in place before any startup step runs.
    parts->error_log.emplace(error_raised);
    director().entered_background.connect(this, [this] {
        helper::sdk::onEnterBackground();
        ExitServices::pauseBattle();
    });
    director().entered_foreground.connect(this, helper::sdk::onEnterForeground);
    parts->startup.run();
}

void MyApp::startLogo() {
    parts->startup.startLogo();
}

void MyApp::loadCSV() {
    // Emplacing destroys tables that are already loaded before it builds the new ones, so no
    // reference into the old ones may be kept across this call.
    parts->tables.emplace();
}

bool MyApp::hasCSV() const {
    return parts->tables.has_value();
}

void MyApp::cleanCSV() {
    // Only the battle tables are unloaded. The store itself stays, so hasCSV() remains true
    // afterwards.
    if (hasCSV() && !config().game.isTranslatorsBuild()) parts->tables->store.unloadBattleTables();
}

void MyApp::reloadCSV() {
    if (config().platform != Platform::Desktop) return;
    // The names must be counted before the reload, which replaces the store they come from.
    log::info("{} csv cleared", hasCSV() ? csvTables().csv_names().size() : 0);
    loadCSV();
    // The battle environment is set up again after the reload, since the tables that stood before
    // are gone.
    native().cpp_InitBattleEnv();
}

void MyApp::caclFontScale() {
    constexpr double kMeasuredSize = 30;
    // Measures a real label in the current language and font. If it comes out twice as wide as
    // FONT_STAND_WIDTH, the scale is 0.5; a label without width gives 1, which avoids a division
    // by zero.
    const auto width = make<Text>(LANG("LEVEL"), TextStyle{.font = FONT_NAME, .size = kMeasuredSize})->size().width;
    font_dynamic_scale = width > 0 ? FONT_STAND_WIDTH / width : 1;
}

const Channel& MyApp::getChannel() const {
    return config().channel(helper::sdk::getMainChannel());
}

void MyApp::clock(std::string_view tag, bool flush) {
    parts->clock_log.mark(tag, flush);
}

void MyApp::loadCommonResources() {
    decodeSheet("ui/plist/common.plist");
    for (const auto* prefix : {"font", "public"}) {
        for (int number = 0; number < kNumberedSheets; ++number) {
            const auto stem = fmt::format("{}{}", prefix, number);
            // A sheet needs both its files, and the first gap ends the search for that prefix:
            // with font0, font1 and font3 present, font3 is not loaded.
            if (!runtime().files.find(stem + ".plist") || !runtime().files.find(stem + ".png")) break;
            decodeSheet(stem + ".plist");
        }
    }
}

Screens& MyApp::screens() const {
    return parts->screens;
}

// The arguments travel as an untyped pointer, with their type beside it so that the receiver can
// tell what it points to.
Ref<Node> Router::createScreen(std::string_view name, const std::type_info& args_type, void* args) {
    return app().parts->screens.create(name, &args_type, args);
}

bool Router::enterScene(std::string_view name, Transition transition) {
    return switchTo(name, app().parts->screens.create(name), transition);
}

bool Router::switchTo(std::string_view name, Ref<Node> scene, Transition transition) {
    // A name that yields no scene leaves everything as it was: no signal is raised and the current
    // scene stays.
    if (!scene) return false;
    auto& application = app();
    const NamedScene entered{std::string(name), scene};
    // The login screen is not recorded, so getCurScene() goes on naming the scene that was entered
    // before it.
    if (name != "LoginScene") application.cur_scene = entered;
    // Listeners hear of the new scene before the director is told to replace the old one, but
    // after the current scene has been recorded.
    application.entering_scene.emit(entered);
    director().replaceScene(scene, transition);
    return true;
}

bool Router::gateOpen(std::optional<Module> feature) {
    return FeatureGates::isModuleOpen(feature);
}

const Router::NamedScene& Router::getCurScene() {
    return app().cur_scene;
}

Signal<const Router::NamedScene&>& Router::enteringScene() {
    return app().entering_scene;
}

Ref<Node> Router::openPopup(std::string_view name) {
    return place(app().parts->screens.create(name));
}

Ref<Node> Router::place(Ref<Node> popup) {
    return place(std::move(popup), kPopupZ);
}

Ref<Node> Router::place(Ref<Node> popup, int level) {
    // Equals stand in the order of arrival, so the newest pop-up is the frontmost. One opened right after a scene
    // was entered belongs to the scene that is coming, not to the one that is leaving.
    const auto scene = director().pendingScene() ? director().pendingScene() : director().scene();
    // Without a pop-up or a scene nothing is attached, yet the pop-up is still returned, so a
    // result that is not null does not prove that it is on screen.
    if (popup && scene) scene->addChild(popup->zOrder(level));
    return popup;
}

void MyApp::createNotifyLayer() {
    // The overlay belongs to the director and not to a scene, so what is added to it is not tied
    // to the scene being shown. The three child methods below use it unchecked: they need this
    // call first, and may not follow removeNotifyLayer().
    director().overlay(make<Layer>()->name("notify_layer"));
    helper::pop::init();
}

void MyApp::removeNotifyLayer() {
    director().overlay(nullptr);
}

void MyApp::addNotifyChild(Ref<Node> node) {
    director().overlay()->addChild(std::move(node));
}

Ref<Node> MyApp::getNotifyChild(std::string_view name) const {
    return director().overlay()->child(name);
}

void MyApp::removeNotifyChild(std::string_view name) {
    director().overlay()->removeChild(name);
}

MyApp& app() {
    // Reached when a shortcut below is used before construction or after destruction.
    if (!current) fail("there is no application object");
    return *current;
}

MsgCenter& net() {
    return app().net();
}

Screens& screens() {
    return app().screens();
}

GameProfile& profile() {
    return app().profile();
}

LoginAccount loginAccount() {
    auto& application = app();
    return {application.is_guest, application.original_account, application.zone_name};
}

Owner applicationOwner() {
    return Owner(&app());
}

const Channel& publisherChannel() {
    return app().getChannel();
}

void StartServices::startLogo() {
    app().startLogo();
}

void StartServices::loadCommonResources() {
    app().loadCommonResources();
}

}  // namespace korvane
