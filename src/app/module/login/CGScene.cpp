/*
 * Runs in two stages that status tracks: the declaration is typed out, then the film plays, and
 * the callback ends the scene. The first stage ends by a tap or by a timer that looks once a
 * second whether the reading time is over. Tap, film end and failed player all meet in doCallback.
 */
#include "app/module/login/CGScene.h"

#include "app/Ui.h"
#include "app/config/Config.h"
#include "app/face/Profile.h"
#include "app/global/profile/GameProfile.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/system/sdk/PlatformHelper.h"

namespace korvane {
namespace {

constexpr std::string_view kPackagePrefix = "assets/";
constexpr double kReadingTime = 2;
constexpr double kPlayerStartTime = 1.5;

}  // namespace

CGScene::CGScene(CGArgs args) : path(std::move(args.path)), callback(std::move(args.on_end)) {
    if (path.starts_with(kPackagePrefix)) path.erase(0, kPackagePrefix.size());
    // Set before anything plays, so a film left halfway counts as shown too.
    profile().setOpenCG(true);

    ctrl_panel = add<Panel>();
    ctrl_panel->onTouch(handler(this, &CGScene::onCtrlPanelClick));
    ctrl_panel->name("ctrl_panel").anchor(0, 0).size(size()).zOrder(100).touchable(false);
    const auto declaration = helper::component::addTypeWords(LANG("GAME_DECLARATION"), [this](const auto& piece) {
        // Taps do nothing until the piece with index 2 arrives. The last piece starts the two
        // seconds of reading time, after which the timer may start the film.
        if (piece.index == 2) ctrl_panel->touchable(true);
        if (piece.is_last) perform([this] { can_start_cg = true; }, kReadingTime);
    });
    helper::layout::addChildCenter(ctrl_panel, declaration);
}

void CGScene::onEnter() {
    start_timer_handler = runtime().scheduler.every(this, 1, [this] { startTimer(); });
}

void CGScene::doCallback() {
    // A tap may come while the delayed end of the film is still pending; the flag lets the
    // callback run once.
    if (std::exchange(callback_done, true)) return;
    stop();
    callback();
}

void CGScene::startTimer() {
    if (can_start_cg && status == Status::Word) playCG();
}

void CGScene::onCtrlPanelClick(const TouchEvent& event) {
    if (event.phase != TouchPhase::Ended) return;
    if (status == Status::Word) {
        playCG();
    } else if (status == Status::Cg) {
        status = Status::Skipped;
        doCallback();
    }
}

void CGScene::playCG() {
    status = Status::Cg;
    start_timer_handler.cancel();
    // Here the scene ends without a film, so open_cg stays null.
    if (config().platform == Platform::Desktop || helper::platform::isPlayGC() != "NOTSIX") return doCallback();
    // The declaration would lie over the film.
    ctrl_panel->removeAllChildren();
    startPlayer();
    label_hint = add<Text>(LANG("SKIP_CG"), TextStyle{.size = 18});
    label_hint->name("label_hint").pos(size().width / 2, 15).opacity(0);
    if (config().platform == Platform::Android) checkPlayer(true);
}

void CGScene::startPlayer() {
    if (open_cg) open_cg->removeFromParent();
    open_cg = add<Video>(path);
    open_cg->name("open_cg").anchor(kCenter).size(size()).pos(size().center());
    open_cg->changed.connect(this, [this](Video::Event event) { onOpenCGEvent(event); });
    open_cg->play();
}

// Looks 1.5 seconds after a start. If the film isn't playing, it is started afresh and checked
// once more, and a second failure gives up on it: two starts at most, about three seconds in all.
void CGScene::checkPlayer(bool may_retry) {
    const auto check = [this, may_retry] {
        if (open_cg->playing() || cg_done) return;
        if (!may_retry) return doCallback();
        startPlayer();
        checkPlayer(false);
    };
    perform(check, kPlayerStartTime);
}

// A pause outside a hint brings up the hint and resumes the film. A pause during the hint, like
// the other events except Playing, ends the scene a second later.
void CGScene::onOpenCGEvent(Video::Event event) {
    if (event == Video::Event::Playing || cg_done) return;
    if (event == Video::Event::Paused && !is_hinting) return showSkipHint();
    cg_done = true;
    perform([this] { doCallback(); }, 1);
}

void CGScene::showSkipHint() {
    constexpr double kIn = 0.3;
    constexpr double kHold = 1.2;
    constexpr double kOut = 0.5;
    is_hinting = true;
    open_cg->play();
    // The film rises by 30 to uncover the hint at the bottom edge. The flag falls after 0.3 + 1.2
    // seconds, and the absolute move back to the centre leaves no offset even if an earlier return
    // was cut short.
    open_cg->stop().run(act::sequence({act::moveBy(kIn, {0, 30}), act::delay(kHold),
                                       act::call([this] { is_hinting = false; }), act::moveTo(kOut, size().center())}));
    label_hint->stop().run(act::sequence({act::fadeIn(kIn), act::delay(kHold), act::fadeOut(kOut)}));
}

}  // namespace korvane
