/*
 * Runs the chest screen: three chest panels slide in, a draw request goes out, and its reply is
 * played as a show that ends in the result pop-up. The constructor wires the panels, onEnter
 * starts the slide and the one-second countdowns, and init refreshes what the player's flags
 * decide. A reply passes through openTreasureAnimation, treasureAnimation, moveAnimation and
 * openAnimation, each started by a timer or by the last step of the one before. The members id,
 * id_list and owned_guns carry the draw across these steps, so they must be set before the show
 * begins. Closing the pop-up brings the panels back.
 */
#include "app/module/treasure/TreasureScene.h"

#include <algorithm>
#include <limits>

#include "app/comm/Bits.h"
#include "app/comm/TreasureRules.h"
#include "app/component/GunDisplay.h"
#include "app/component/TopBar.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/config/Module.h"
#include "app/csv/rows/GuideRow.h"
#include "app/face/Click.h"
#include "app/face/FeatureGates.h"
#include "app/face/Layouts.h"
#include "app/face/Net.h"
#include "app/face/Router.h"
#include "app/global/CommManager.h"
#include "app/global/ItemManager.h"
#include "app/global/PlayerManager.h"
#include "app/global/SceneMemory.h"
#include "app/helper/links/HeroArgs.h"
#include "app/helper/ui/AnimationHelper.h"
#include "app/helper/ui/ArmatureHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/MusicHelper.h"
#include "app/helper/ui/ParticleHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/hints/guide/GuideManager.h"
#include "app/module/treasure/ChestResult.h"
#include "app/module/treasure/DrawReveal.h"
#include "app/net/MsgCenter.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/text/Time.h"
#include "engine/widget/Image.h"

namespace korvane {
namespace {

constexpr int kTopBarZ = 1000;
constexpr double kChestsY = 280;
constexpr double kSlide = 0.5;
// Distances past the right edge, one for each panel and 320 points apart. At a root width of 960
// the panels wait at 1260, 1580 and 1900 and rest at 160, 480 and 800, so each travels 1100
// points.
constexpr double kOffscreen[] = {300, 620, 940};
constexpr double kButtonRest = 1;
/// The drop: above the screen's middle, down to its lower part, and up again to open.
constexpr double kFirstDrop = 300;
// This height and kRisen are measured from the bottom of the root, while kFirstDrop is added to
// the middle of the screen. At a height of 640 the chest stops at 620, then 270, then 450.
constexpr double kSecondDrop = 270;
constexpr double kRisen = 450;
constexpr Size kChestSize{260, 240};
// Height of the figure's origin above the bottom of the chest's touch area; makeArmature turns it
// into an anchor of 200 / 240.
constexpr double kChestOrigin = 200;
constexpr int kTickTag = 71;
// This table and the two below it are read at the chest's type less one, so their entries must
// keep the order coin, diamond, equip.
constexpr int kGuideSteps[] = {105, 108, 167};
constexpr const char* kSkeletons[] = {"yinbaoxiang", "jinbaoxiang", "jinbaoxiang"};
constexpr Module kGates[] = {Module::MONEY_BOX, Module::POINT_BOX, Module::EQUIP_BOX};
// Price of one draw, then of ten. They are only what the panels display: the request carries the
// chest's type and the number of draws, no price.
constexpr int kDiamondPrices[] = {240, 2280};
constexpr int kEquipPrices[] = {75, 680};

// True while the tutorial stands at one of the three chest steps. The answer is checked against
// the list again, so any other step counts as no chest step.
bool guideChestStep() {
    const auto step = state::guide().checkGuide({105, 108, 167});
    return step && std::ranges::count(kGuideSteps, *step) > 0;
}

/// A single draw waits for its tutorial step; a step that the tutorial does not have keeps nothing waiting.
bool guideLetsDraw(int step) {
    // With no row for the step the first half is true and the draw goes ahead; with a row, the
    // tutorial has to have started that step.
    return !csv<GuideRow>(step) || state::guide().isGuideStartById(step);
}

int freeTimeOf(const LogicMsg_pb::PlayerFlag& flags, int type) {
    switch (type) {
        case kCoinChest: return flags.treasure_free_time_1();
        case kDiamondChest: return flags.treasure_free_time_2();
        default: return flags.treasure_free_time_3();
    }
}

}  // namespace

// The order matters: wireChest fills the chests' panels, which the price, ticket and day lines are
// then looked up in, and setDayTimes and setTickets write to those lines at once.
TreasureScene::TreasureScene(TreasureArgs args)
    : hero_id(args.hero_id), draw(this, GameCmd_pb::ITEM_OPEN_TREASURE, &TreasureScene::onOpenTreasure) {
    helper::logic::addMapSprite(this, "treasure_bg.jpg");
    root = Layouts::loadJson(*this, "TreasureMain.csb");
    top_bar = add<TopBar>(handler(this, &TreasureScene::onBack));
    top_bar->zOrder(kTopBarZ);

    wireChest(kCoinChest, "img_left", "bt_pre");
    wireChest(kDiamondChest, "img_right", "btn_pre");
    wireChest(kEquipChest, "img_middle", "bt_pre");
    const auto diamond = chests[1].panel;
    diamond->child<Text>("price_one")->text(std::to_string(kDiamondPrices[0]));
    diamond->child<Text>("price_ten")->text(std::to_string(kDiamondPrices[1]));
    const auto equip = chests[2].panel;
    equip->child<Text>("price_one")->text(std::to_string(kEquipPrices[0]));
    equip->child<Text>("price_ten")->text(std::to_string(kEquipPrices[1]));
    ticket_one = diamond->child<Text>("ticket_one");
    ticket_ten = diamond->child<Text>("ticket_ten");
    // Pushes the lines as diamond 1, diamond 10, equip 1, equip 10. setDayTimes walks them by
    // position in that same order, so a change here needs one there. The coin chest has no such
    // lines.
    for (const auto& panel : {diamond, equip}) {
        day_lines.push_back(panel->child<Text>("day_times1"));
        day_lines.push_back(panel->child<Text>("day_times10"));
        initRightEffect(panel->child("img_chest"));
    }
    setDayTimes();
    setTickets();

    yin = root->child("animation_bg");
    panel_bg = root->child("panel_bg");
    panel_light = root->child("panel_light");
    for (const auto& hidden : {yin, panel_bg, panel_light}) hidden->hide();
    if (FeatureGates::isFunctionClose("TREASURE_VIEW")) {
        // The diamond panel names its preview button differently from the other two, as the
        // wireChest calls above also show.
        for (const auto& chest : chests) chest.panel->child(chest.type == kDiamondChest ? "btn_pre" : "bt_pre")->hide();
    }
    if (!config().game.TIMES_VISIBLE) {
        for (const auto& line : day_lines) line->hide();
    }
    GuideCheck();
    // The tickets are items and the day's draws flags, whoever drew.
    follow(state::item().changed, this, &TreasureScene::showCounts);
    follow(state::player().flags_changed, this, &TreasureScene::showCounts);
    // A failed draw never reaches playAnimation, which otherwise gives the buttons back, so both
    // the grey and the tutorial's waiting cover are lifted here.
    draw.onFailure([this](RequestEnd) {
        gray_treasure(false);
        if (check_guide) helper::pop::waiting(false, {.reason = "treasure"});
    });
}

void TreasureScene::wireChest(int type, const char* panel_name, const char* preview) {
    // Types count from 1 and the array from 0. Later code relies on this place, for instance when
    // it takes chests[1] as the diamond chest.
    auto& chest = chests[type - 1];
    chest.type = type;
    chest.panel = root->child<Widget>(panel_name);
    chest.buy_one = chest.panel->child<Button>("buy_one");
    chest.buy_ten = chest.panel->child<Button>("buy_ten");
    chest.time = chest.panel->child<Text>("time");
    chest.price_one = chest.panel->child<Text>("price_one");
    chest.buy_one->onTouch(ClickServices::commClickHandler(this, [this, type] { onBtnDraw(type, 1); }));
    chest.buy_ten->onTouch(ClickServices::commClickHandler(this, [this, type] { onBtnDraw(type, 10); }));
    stroke(chest.buy_one);
    stroke(chest.buy_ten);
    chest.panel->child<Widget>(preview)->onTouch(
        ClickServices::commClickHandler(this, [this, type] { Router::openPopup(TreasurePreArgs{.type = type}); }));
}

// Lays a pulsing additive copy over the chest picture and shakes the picture once in each cycle.
void TreasureScene::initRightEffect(Ref<Node> picture) {
    // Cloned before anything is added to the picture, so the copy holds neither itself nor the
    // particles.
    const auto glow = clone(picture);
    glow->name("particle_light").additive(true).pos(picture->size().center()).anchor(kCenter).scale(1);
    picture->addChild(glow);
    // One cycle lasts 2 s: two pulses of 0.25 s, then 0.5 s each of waiting, fading out and
    // waiting. The shake starts at 0.5 s and runs beside it for 3 x 0.2 = 0.6 s, so it ends at 1.1
    // s, well before the next one. The fade to 80 brings the glow back from nothing.
    glow->run(act::forever(act::sequence({
        act::spawn({act::scaleTo(0.25, 1.2), act::fadeTo(0.25, 80)}),
        act::spawn({act::scaleTo(0.25, 1), act::fadeTo(0.25, 255)}),
        act::call([picture] {
            picture->run(act::repeat(act::sequence({act::rotateTo(0.05, 5), act::rotateTo(0.05, 0),
                                                    act::rotateTo(0.05, -5), act::rotateTo(0.05, 0)}),
                                     3));
        }),
        act::delay(0.5),
        act::fadeOut(0.5),
        act::delay(0.5),
    })));
    helper::layout::addChildCenter(picture, helper::particle::create("particle/ui/lottery_point_box_light"));
}

void TreasureScene::setDayTimes() {
    const auto& flags = state::player().getPlayerFlag();
    const int totals[] = {flags.point_treasure_max(), flags.point_treasure_ten_max(), flags.equip_treasure_max(),
                          flags.equip_treasure_ten_max()};
    int line = 0;
    for (const int type : {kDiamondChest, kEquipChest}) {
        for (const int draws : {1, 10}) {
            // When the rules give no number of draws left, the line shows 0.
            const int left = treasureDrawsLeft(flags, type, draws).value_or(0);
            day_lines[line]->setRich(LANG("TREASURE_DAY_TIMES", {{"left_times", left}, {"total_times", totals[line]}}));
            ++line;
        }
    }
}

void TreasureScene::setTickets() {
    const int one = state::item().getItemNum(kOneDrawTicket);
    const int ten = state::item().getItemNum(kTenDrawTicket);
    // With no ticket the line is emptied rather than showing a zero; with 3 tickets the text
    // starts with "3".
    ticket_one->setRich(one > 0 ? fmt::format("{} <*20>", one) : "");
    ticket_ten->setRich(ten > 0 ? fmt::format("{} <*21>", ten) : "");
}

// Read once, in the constructor. The waiting cover is raised and lifted on the same stored answer,
// so a tutorial step that moves on during a draw cannot leave the cover up.
void TreasureScene::GuideCheck() {
    check_guide = guideChestStep();
}

void TreasureScene::onEnter() {
    Layer::onEnter();
    state::comm().memory<SceneMemory>().treasure.is_open = true;
    for (auto& chest : chests) {
        // The tick runs on the time text, not on the panel, because comeAnimation and
        // backAnimation stop the panel's actions.
        chest.time->run(
            act::forever(act::sequence({act::delay(1), act::call([this, type = chest.type] { onTimeLast(type); })})),
            kTickTag);
    }
    const double width = root->size().width;
    // The outer panels keep 160 points from the root's edges; the middle one is fixed at 480,
    // which is the centre only at a width of 960.
    chests[0].home_x = 160;
    chests[1].home_x = 480;
    chests[2].home_x = width - 160;
    for (std::size_t i = 0; i < chests.size(); ++i) {
        chests[i].panel->anchor(kCenter).pos(width + kOffscreen[i], kChestsY);
    }
    // The slide starts at 0.3 s and ends at 0.8 s, when guideHighlight reads the step. Its mask
    // follows 1 s later, so it is laid over a button that has stopped moving.
    perform([this] { comeAnimation(); }, 0.3);
    init();
    perform([this] { guideHighlight(); }, 0.8);
}

void TreasureScene::onExit() {
    state::comm().memory<SceneMemory>().treasure.is_open = false;
    Layer::onExit();
}

void TreasureScene::guideHighlight() {
    const auto step = state::guide().checkGuide({105, 108, 167});
    if (!step) return;
    // Translates the tutorial step into the chest whose single-draw button gets the mask; 0 stands
    // for no chest.
    const int type = *step == 105 ? kCoinChest : *step == 108 ? kDiamondChest : *step == 167 ? kEquipChest : 0;
    if (type == 0) return;
    perform([this, type] { state::guide().makeMask(*this, chest(type).buy_one, {.is_last = true}); }, 1);
}

// Refreshes countdowns, the draws left to the tenth and the diamond chest's caption from the
// player's flags. It runs on entry, after a reply, and when the pop-up calls on_redraw.
void TreasureScene::init() {
    const auto& flags = state::player().getPlayerFlag();
    for (auto& chest : chests) {
        // A free time far off or long past counts down from what an int holds.
        const auto left = std::int64_t{freeTimeOf(flags, chest.type)} - state::comm().serverTime();
        // A free time already past gives a negative difference, which becomes 0 and makes
        // onTimeLast show the draw as free.
        chest.seconds = static_cast<int>(std::clamp<std::int64_t>(left, 0, std::numeric_limits<int>::max()));
        chest.panel->child<Text>("tap/img/num")->text(std::to_string(kDrawsToTenth - treasureIndex(flags, chest.type)));
    }
    const bool drawn = hasBit(flags.first_record(), kDiamondChestDrawn);
    chests[1]
        .panel->child<Image>("tap/img/img_4")
        ->texture(drawn ? "#ui/font/treasure_right4.png" : "#ui/font/treasure_right3.png");
    // Drawn once now, which counts the first second down, as each tick after it does.
    for (const auto& chest : chests) onTimeLast(chest.type);
}

void TreasureScene::onTimeLast(int type) {
    auto& chest = chests[type - 1];
    const auto& flags = state::player().getPlayerFlag();
    // Once the coin chest's free draws are used up, the countdown no longer matters: the text and
    // the normal price stay, and seconds is left as it was.
    if (type == kCoinChest && flags.treasure_times_1() >= kFreeCoinDraws) {
        chest.time->setRich(LANG("TREASURE_TIME_3"));
        chest.price_one->setRich(LANG("TREASURE_PRICE_1"));
        return;
    }
    const auto price = [type] {
        if (type == kCoinChest) return LANG("TREASURE_PRICE_1");
        return std::to_string(type == kDiamondChest ? kDiamondPrices[0] : kEquipPrices[0]);
    };
    // The count is shown before it is lowered: from 2 the calls show 2, then 1, and the third
    // shows the free draw. It stays at 0 until init sets it again.
    if (chest.seconds > 0) {
        chest.time->setRich(LANG("TREASURE_TIME", {{"time", helper::time::intToCountDown(chest.seconds)}}));
        --chest.seconds;
        chest.price_one->setRich(price());
    } else {
        chest.time->setRich(LANG("TREASURE_TIME_2"));
        chest.price_one->setRich(LANG("TREASURE_TIME_END"));
    }
}

void TreasureScene::comeAnimation() {
    for (const auto& chest : chests) {
        chest.panel->stop();
        chest.panel->run(act::ease(act::moveTo(kSlide, {chest.home_x, kChestsY}), easing::backOut));
    }
    // Released as the slide begins, so the back button already answers while the panels are still
    // moving.
    lock_animation = false;
}

// Sends the panels off to the right and keeps onBack from leaving the scene until comeAnimation
// runs again.
void TreasureScene::backAnimation() {
    const double width = root->size().width;
    for (std::size_t i = 0; i < chests.size(); ++i) {
        chests[i].panel->stop();
        chests[i].panel->run(act::moveTo(kSlide, {width + kOffscreen[i], kChestsY}));
    }
    lock_animation = true;
}

void TreasureScene::onBack() {
    if (lock_animation) return;
    const Transition fade{.kind = Transition::Kind::CrossFade, .seconds = 0.3, .color = kBlack};
    // A scene opened for a hero returns to that hero's sheet; otherwise it leads to the main
    // scene.
    if (hero_id) {
        Router::enterScene(HeroSheetArgs{hero_id}, fade);
    } else {
        Router::enterScene("MainScene", fade);
    }
}

void TreasureScene::onBtnDraw(int type, int draws) {
    if (!FeatureGates::isModuleOpen(kGates[type - 1])) return;
    if (draws == 1 && !guideLetsDraw(kGuideSteps[type - 1])) return helper::pop::message(LANG("GUIDE_OPEN"));
    onBtState();
    setIdValue(type, draws);
    // Taken before the request goes out, so that the pop-up can tell a new gun from one the player
    // had before this draw.
    owned_guns = GunUtil::ownedGunKinds();
    // If the request is not sent, neither the grey nor the waiting cover is put on; the buttons
    // only take their one-second rest.
    if (!draw.send(PROTO<Base_pb::Int32IDValue>(type, draws))) return;
    if (draws == 1 && check_guide) helper::pop::waiting(true, {.reason = "treasure"});
    gray_treasure(true);
}

void TreasureScene::setIdValue(int type, int draws) {
    id = type;
    value = draws;
}

// All six buttons rest for a second after a tap, which keeps a quick second tap, on any chest,
// from starting another draw.
void TreasureScene::onBtState() {
    for (const auto& chest : chests) {
        for (const auto& button : {chest.buy_one, chest.buy_ten}) {
            button->touchable(false);
            button->perform([button] { button->touchable(true); }, kButtonRest);
        }
    }
}

void TreasureScene::gray_treasure(bool on) {
    for (const auto& chest : chests) {
        for (const auto& button : {chest.buy_one, chest.buy_ten}) gray(button, on, {.touch = !on});
    }
}

void TreasureScene::showCounts() {
    setTickets();
    setDayTimes();
}

void TreasureScene::onOpenTreasure(const Base_pb::Int32IDValueArray& reply) {
    // A reply that arrives while the result pop-up stands starts no second show. The open_next
    // check below does the same until the pop-up's on_sure clears it.
    if (treasure_layer) return;
    if (check_guide) helper::pop::waiting(false, {.reason = "treasure"});
    if (open_next) return;
    id_list.clear();
    for (const auto& entry : reply.array()) id_list.push_back({entry.id(), entry.value()});
    openTreasureAnimation();
    init();
}

void TreasureScene::openTreasureAnimation() {
    backAnimation();
    // Waits as long as the panels take to slide out, so the plane enters an empty screen.
    perform([this] { playAnimation(); }, kSlide);
}

void TreasureScene::playAnimation() {
    gray_treasure(false);
    treasureAnimation();
}

void TreasureScene::treasureAnimation() {
    const Size size = root->size();
    yin->show().scale(0).opacity(0);
    sprite_fenji = helper::animation::createByName("treasure_feiji");
    sprite_fenji->scale(0.3).pos(0, 0);
    root->addChild(sprite_fenji, kTopBarZ - 1);
    std::vector<Vec2> route;
    constexpr double kHeights[] = {265, 225, 174, 116, 113, 111, 130};
    // Seven points in equal steps. At a width of 960 each step is 540 / 6 = 90, so the plane goes
    // from x = -200 to 340 and stops short of the middle, where the chest falls.
    for (int k = 0; k < 7; ++k) route.push_back({-200 + k * (size.width / 2 + 60) / 6, kHeights[k]});
    // 100 points up the screen puts the plane's route above the chests' line.
    for (auto& point : route) point.y += size.height / 2 - 60;
    const auto plane = sprite_fenji;
    // The chest is let go 1 + 0.2 + 0.3 + 0.3 = 1.8 s in. The plane waits 0.25 s more, then leaves
    // in 2 s and removes itself at 4.05 s.
    plane->run(act::sequence({
        act::spawn({act::splineTo(1, route), act::scaleTo(1, 1.3)}),
        act::delay(0.2),
        act::scaleTo(0.3, 1.1),
        act::scaleTo(0.3, 1.3),
        act::call([this] {
            if (tresure_sprite) moveAnimation();
        }),
        act::delay(0.25),
        act::moveTo(2, {size.width + 500, -200}),
        act::remove(),
    }));

    tresure_sprite = makeArmature();
    // Its origin is 200 points above its lower edge, so at 200 points over the top that edge just
    // meets the top of the screen and the chest is out of sight.
    tresure_sprite->pos(size.width / 2, size.height + 200);
    root->addChild(tresure_sprite, kTopBarZ - 2);
}

// Builds the falling chest as a touchable holder around the figure. It picks the skeleton by id,
// so setIdValue must have run. If no figure can be made, the holder still falls and still opens.
Ref<Widget> TreasureScene::makeArmature() {
    const auto holder = make<Widget>();
    holder->name("tresure_sprite");
    // The chest's place is its figure's origin, which stands above its feet.
    holder->size(kChestSize).anchor(0.5, kChestOrigin / kChestSize.height).touchable(true);
    holder->onTouch([this](const TouchEvent& event) {
        if (event.phase == TouchPhase::Ended) onBtnOpenAnimation();
    });
    if (const auto figure = helper::armature::createByName(kSkeletons[id - 1])) {
        figure->pos(kChestSize.width / 2, 0);
        holder->addChild(figure->name("figure"));
    }
    return holder;
}

void TreasureScene::onBtnOpenAnimation() {
    openAnimation();
}

// Drops the chest, raises it and opens it, 2.55 s in all. A touch on the holder can call
// openAnimation sooner.
void TreasureScene::moveAnimation() {
    const Size size = root->size();
    const auto holder = tresure_sprite;
    const auto figure = holder->child<Armature>("figure");
    const auto play = [figure](std::string_view motion, bool loop = false) {
        return act::call([figure, motion = std::string(motion), loop] {
            if (figure) figure->play(motion, loop);
        });
    };
    holder->run(act::sequence({
        play("born_090_01"),
        act::moveTo(0.25, {size.width / 2, size.height / 2 + kFirstDrop}),
        act::call([this] {
            // Grows and fades in from the zero scale and opacity that treasureAnimation set.
            yin->run(act::spawn({act::fadeIn(0.5), act::scaleTo(0.5, 1)}));
        }),
        play("born_090_02"),
        act::moveTo(0.5, {size.width / 2, kSecondDrop}),
        act::delay(0.5),
        play("stand_090_01", true),
        act::delay(0.5),
        act::spawn({act::moveTo(0.3, {size.width / 2, kRisen}), act::scaleTo(0.3, 1)}),
        act::call([] { helper::music::playSound("open_treasure"); }),
        play("stand_090_02"),
        act::delay(0.5),
        act::call([this] { openAnimation(); }),
    }));
}

void TreasureScene::openAnimation() {
    // A touch and the end of the drop both come here; the pop-up is made once.
    if (!tresure_sprite || treasure_layer) return;
    yin->hide();
    panel_light->show();
    const auto jin = panel_light->child("jin");
    // This is a child of panel_light and not the member yin, which is the backdrop hidden above.
    const auto silver = panel_light->child("yin");
    const bool coin = id == kCoinChest;
    const auto holder = coin ? silver : jin;
    jin->visible(!coin);
    silver->visible(coin);
    sprite_light = helper::animation::createByName("treasure_light");
    sprite_light->scale(2).pos(holder->size().width / 2, holder->size().height);
    holder->addChild(sprite_light);
    helper::layout::addChildCenter(holder, helper::particle::create("particle/ui/lottery_box_light"));
    tresure_sprite->removeFromParent();
    // Emptying the reference is what turns away a second call at the guard above.
    tresure_sprite = {};
    // In a full run the plane is gone at 4.05 s and the chest opens at 1.8 + 2.55 = 4.35 s, so
    // this matters when a touch opens the chest while the plane is still flying.
    if (sprite_fenji) sprite_fenji->removeFromParent();

    DrawResultArgs args{.type = id, .drawn = id_list, .owned_guns = owned_guns};
    args.on_redraw = owned(this, [this] { init(); });
    args.on_sure = owned(this, [this] {
        // Cleared before the panels return, since onOpenTreasure drops replies while it is set.
        open_next = false;
        onBtnSure();
    });
    args.on_guide_back = handler(this, &TreasureScene::onGuideBack);
    treasure_layer = Router::openPopup<ChestResult>(std::move(args));
    open_next = true;
}

void TreasureScene::onBtnSure() {
    panel_bg->hide();
    panel_light->hide();
    if (sprite_light) sprite_light->removeFromParent();
    // Both holders are cleared, whichever chest was opened. Each opening adds its own light and
    // particles, which would otherwise pile up.
    for (const auto& holder : {panel_light->child("jin"), panel_light->child("yin")}) {
        holder->removeChild("particle");
    }
    comeAnimation();
}

// Points the tutorial at the top bar's back button, after a pause of 0.3 s.
void TreasureScene::onGuideBack() {
    perform(
        [this] {
            if (const auto bar = top_bar.as<TopBar>())
                state::guide().makeMask(*this, bar->main_node->child("btn_back"), {.is_last = true});
        },
        0.3);
}

}  // namespace korvane
