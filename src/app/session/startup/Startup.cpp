/*
 * Leads the program from launch to its first scene in steps that wait for one another. `run` sets
 * up the native part, resources and overlay layer; `startLogo` then shows the logos, whose
 * callback schedules `init`. That loads the tables and hands over to the battle data loader, which
 * ends in `initBattleEnvDone`, where the film or the first scene opens.
 */
#include "app/session/startup/Startup.h"

#include "app/config/Config.h"
#include "app/face/ExitServices.h"
#include "app/face/MyApp.h"
#include "app/face/Profile.h"
#include "app/global/profile/GameProfile.h"
#include "app/helper/links/LoginArgs.h"
#include "app/helper/ui/FileHelper.h"
#include "app/session/startup/PartnerLogos.h"
#include "app/session/startup/ResourceCheck.h"
#include "app/system/sdk/PlatformHelper.h"
#include "app/system/sdk/SdkHelper.h"
#include "app/system/sdk/bridge/CallJavaHelper.h"
#include "engine/base/Runtime.h"
#include "engine/text/Fonts.h"
#include "native/NativePart.h"

namespace korvane {
namespace {

constexpr double kInitDelay = 0.3;

void tellNativePartTheEdition() {
    if (!ISLEFT() && config().platform == Platform::Android) {
        const auto path = helper::CallJavaHelper::getObbFilePath();
        log::info("obb file path:{}", path);
        native().cpp_setObbFilePath(path);
    }
    native().cpp_setIsLeft(ISLEFT());
}

void readHostFacts() {
    auto& game = config().game;
    game.USE_ANALYTICS = helper::platform::getUseAnalytics();
    const auto format = helper::platform::getSoundFormat();
    // An empty answer keeps the format that the configuration already has for this platform.
    if (!format.empty()) game.PLATFORM_SOUND_FORMAT[config().platform] = format;
}

void applyChannelSwitches() {
    auto& game = config().game;
    const auto channel = helper::sdk::getMainChannel();
    if (channel == "000020") game.VOICE_CHAT = false;
    if (channel == "huawei") {
        game.GUEST_LOGIN = false;
        game.CALVINE_SUBSCRIBE_OPEN = true;
    }
}

std::optional<std::string> filmToPlay() {
    // The film is skipped when it is switched off, when the profile's flag for it is set, and on
    // desktop.
    if (!config().game.PLAY_CG || profile().getOpenCG() || config().platform == Platform::Desktop) return {};
    const auto film = FULL_PATH("opencg.mp4");
    return helper::file::isExist(film) ? std::optional(film) : std::nullopt;
}

void enterFirstScene() {
    Router::enterScene(config().game.FIRST_SCENE);
}

}  // namespace

void Startup::run() {
    tellNativePartTheEdition();
    readHostFacts();
    // Without resources the overlay layer and the kit's platform are not set up, and the scene
    // from the check stays.
    if (!prepareResources()) return;
    for (const auto& folder : runtime().files.folders()) log::info("Search path: {}", folder.string());
    if (!ISLEFT()) app().caclFontScale();
    // The logos and the loading overlay are added to this layer, so it has to exist before
    // `startLogo`.
    app().createNotifyLayer();
    helper::sdk::setSdkPlatform();
}

void Startup::startLogo() {
    if (std::exchange(logo_started, true)) return;
    createPartnerLogo(handler(this, &Startup::startInit));
}

void Startup::startInit() {
    // Even with no logos, when the callback comes at once, `init` runs later from the scheduler
    // and not inside `startLogo`.
    runtime().scheduler.after(this, kInitDelay, [this] { init(); });
}

void Startup::init() {
    app().loadCSV();
    ExitServices::addKeyPadEvent(this);
    // Comes after the tables are loaded, as listeners such as the error uploader start on it.
    app().initialised.emit();
    app().loadCommonResources();
    fonts().defaultFont(FONT_NAME);
    native().cpp_setDefaultFont(FONT_NAME, COLOR_STROKE);
    app().removeNotifyChild(kPartnerLogoLayer);
    battle_data.initBattleEnv([this] { initBattleEnvDone(); });
}

void Startup::initBattleEnvDone() {
    app().cleanCSV();
    applyChannelSwitches();
    if (const auto film = filmToPlay()) {
        // The film scene receives `enterFirstScene` as what comes after it.
        Router::enterScene(CGArgs{*film, enterFirstScene});
    } else {
        enterFirstScene();
    }
}

}  // namespace korvane
