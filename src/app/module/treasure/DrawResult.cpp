/*
 * Runs the pop-up that the kinds of draw share, leaving texts and purchase to the subclasses. The
 * constructor binds the layout and hands the entries to the reveal; entering puts the buttons out
 * of sight and calls begin(), which leads to showDraw(). When the reveal ends, it calls
 * comeAnimation(), which raises the buttons. Again lowers them through awaitAgain(), and then
 * either redraw() starts the cycle anew with the reply or onRefused() brings them back.
 */
#include "app/module/treasure/DrawResult.h"

#include "app/comm/GunUtil.h"
#include "app/component/GunDisplay.h"
#include "app/config/Constants.h"
#include "app/csv/rows/GunRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/helper/ui/AnimationHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/hints/guide/GuideManager.h"

namespace korvane {
namespace {

constexpr int kMaskOpacity = 200;
constexpr double kButtonsAway = 200;
constexpr double kButtonsMove = 0.2;
constexpr double kRefusedPause = 0.1;
constexpr int kGunZ = 100;
constexpr int kPremiumRow = 6;
constexpr int kRow = 5;
constexpr double kColumnStep = 150;
constexpr double kRowStep = 160;
constexpr int kGuideSteps[] = {165, 166, 168};

}  // namespace

DrawResult::DrawResult(Layout layout) : PopupLayer({.opacity = kMaskOpacity}), rows_of_six(layout.rows_of_six) {
    name(std::string(layout.name));
    root = Layouts::loadJson(*this, "TreasureMain.csb");
    display = root->size();
    for (const auto* hidden : {"img_left", "img_right", "img_middle", "panel_light", "animation_bg"}) {
        root->child(hidden)->hide();
    }
    panel_bg = root->child<Widget>("panel_bg");
    panel_bg->show().touchable(true);
    title = panel_bg->child<Text>("name");
    title_frame = panel_bg->child("Image_35");
    money = panel_bg->child("money");
    money_text = money->child<Text>("text");
    bt_more = panel_bg->child<Button>("bt_more");
    bt_sure = panel_bg->child<Button>("bt_sure");
    const auto owned_text = panel_bg->child<Text>("Text_15");
    const auto gun_name = panel_bg->child<Text>("Text_16");
    const auto panel_star = panel_bg->child("panel_star");
    for (const auto& hidden : {owned_text.as<Node>(), gun_name.as<Node>(), panel_star}) hidden->hide();
    // The big gun picture is added to the same panel at kGunZ, so its name, stars and owned text
    // need a higher order to stay readable.
    panel_star->zOrder(kGunZ + 1);
    owned_text->zOrder(kGunZ + 1);
    gun_name->zOrder(kGunZ + 1);
    reveal = RevealTimeline({.owner = Ref<Node>(this),
                             .panel = panel_bg,
                             .owned_text = owned_text,
                             .gun_name = gun_name,
                             .panel_star = panel_star,
                             .display = display,
                             .rows_of_six = rows_of_six,
                             .on_end = [this] { comeAnimation(); }});
    reveal.ownedGuns(std::move(layout.owned_guns));
    reveal.load(std::move(layout.drawn));

    bt_more->onTouch(ClickServices::commClickHandler(this, &DrawResult::onBtnMoreOnce));
    bt_sure->onTouch(ClickServices::commClickHandler(this, &DrawResult::onBtnSure));
    panel_bg->onTouch([this](const TouchEvent& event) {
        // One tap does either of two things, which the timeline decides: it sends away a gun on
        // show or asks for the rest to be hurried.
        if (event.phase == TouchPhase::Ended) reveal.onLayerEvent();
    });
    for (const auto& button : {bt_more, bt_sure}) {
        stroke(button);
        const auto light = helper::animation::createByName("middle_btn_light", {.pause = 1});
        helper::layout::addChildCenter(button, light);
    }
    // Read while the layout's own places still hold, before onEnter() moves the nodes; later moves
    // are reckoned from these.
    more_pos = bt_more->pos();
    sure_pos = bt_sure->pos();
    money_pos = money->pos();
}

bool DrawResult::guideAtEnd() {
    // An absent step, or one outside the list, gives false.
    const auto step = state::guide().checkGuide({165, 166, 168});
    return step && std::ranges::count(kGuideSteps, *step) > 0;
}

void DrawResult::onEnter() {
    PopupLayer::onEnter();
    // The buttons go down before begin(), because an empty draw ends its reveal at once and would
    // raise them straight away.
    backAnimation2();
    begin();
}

void DrawResult::showDraw() {
    reveal.rewind();
    title->show();
    title_frame->show();
    money->show();
    // A default caption, set before showTexts() so that a subclass can replace it, as the boxes
    // do.
    bt_more->title(LANG("TREASURE_TITLE_3", {{"num", count()}}));
    showTexts();
    fitPrizes();
    // Comes last, since play() may reach the end callback within this call, and texts and backdrop
    // must be ready by then.
    reveal.play();
}

void DrawResult::redraw(std::vector<DrawnItem> drawn) {
    reveal.load(std::move(drawn));
    showDraw();
}

void DrawResult::fitPrizes() {
    const auto prizes = panel_bg->child("prizes");
    const int n = count();
    prizes->visible(n > 0);
    if (n == 0) return;
    const int per_row = rows_of_six ? kPremiumRow : kRow;
    const int columns = std::min(n, per_row);
    // Rounded up: seven entries need two rows of five. Rows of six reuse a single row, so the
    // backdrop never grows beyond one.
    const int rows = rows_of_six ? 1 : (n + kRow - 1) / kRow;
    const Vec2 first = reveal.slotOf(0);
    // The last slot of the full grid, even if no entry fills it. For seven or ten entries that is
    // slot 9, 600 to the right of slot 0 and 160 below it, which gives a backdrop of 770 by 340.
    const Vec2 last = reveal.slotOf(rows_of_six ? columns - 1 : (rows - 1) * kRow + columns - 1);
    // An icon and the name beneath it, with a margin about them.
    prizes->size(last.x - first.x + kColumnStep + 20, first.y - last.y + kRowStep + 20)
        .pos((first.x + last.x) / 2, (first.y + last.y) / 2 - 10);
}

void DrawResult::comeAnimation() {
    const auto back = [](Ref<Node> node, Vec2 to) {
        // Ends a descent that may still be running, so that two moves do not pull at the node
        // together.
        node->stop();
        node->run(act::ease(act::moveTo(kButtonsMove, to), easing::backOut));
    };
    back(bt_more, more_pos);
    back(bt_sure, sure_pos);
    back(money, money_pos);
    if (guideAtEnd()) {
        // The tutorial's mask leads to OK; a share offer over it would hide the one button that it lets through.
        perform([this] { state::guide().makeMask(*this, bt_sure); }, 0.3);
        return;
    }
    const auto& new_guns = reveal.newGuns();
    if (!new_guns.empty()) {
        // Only the first new gun of the reveal is considered for the share offer, however many
        // there are.
        const auto first = csv<GunRow>(new_guns.front(), 1);
        if (first && GunUtil::offersShare(first->gun_group_type())) {
            helper::pop::share(ShareType::GET_GUN);
        }
    }
}

std::array<std::pair<Ref<Node>, Vec2>, 3> DrawResult::buttonPlaces() const {
    return {{{bt_more, more_pos}, {bt_sure, sure_pos}, {money, money_pos}}};
}

void DrawResult::backAnimation2() {
    // Reckoned from the stored place and not from where the node stands, so repeated calls do not
    // push it further down.
    for (const auto& [node, place] : buttonPlaces()) node->stop().pos(place - Vec2(0, kButtonsAway));
}

void DrawResult::backAnimation() {
    for (const auto& [node, place] : buttonPlaces())
        node->stop().run(act::moveTo(kButtonsMove, place - Vec2(0, kButtonsAway)));
}

void DrawResult::onBtnMoreOnce() {
    // A tap during the reveal would take the new guns into the copy and show the later ones as pieces.
    if (!revealed()) return;
    // Must come before the purchase: it copies the guns owned now, against which the reply's guns
    // are judged new or owned. It also empties the list of new guns.
    reveal.rearm();
    buyAgain();
}

void DrawResult::awaitAgain(bool sent) {
    backAnimation();
    // The two pauses of 0.1 s, here and in onRefused(), add up to the 0.2 s of the descent, so the
    // buttons reach the bottom before they turn back.
    if (!sent) perform([this] { onRefused(); }, kRefusedPause);
}

void DrawResult::onRefused() {
    perform([this] { comeAnimation(); }, kRefusedPause);
}

void DrawResult::onBtnSure() {
    // The subclass acts while the pop-up is still in the tree.
    onOk();
    removeFromParent();
}

}  // namespace korvane
