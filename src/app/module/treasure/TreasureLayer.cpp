/*
 * Plays the reveal of a draw on a pop-up and asks the server for the next one. init starts a run
 * over drawn: openAnimation walks several entries, sending a gun through onAnimation, onGunShown
 * and onLayerEvent and then flying each icon in with placeIcon, until comeAnimation brings the
 * buttons back. A reply to a further draw replaces drawn and enters init again. Each run raises
 * serial, and the delayed steps of the walk compare their copy of it, so that those of an older
 * run stop. The premium box plays a chest before its first run.
 */
#include "app/module/treasure/TreasureLayer.h"

#include <cmath>
#include <numbers>

#include "app/comm/Quality.h"
#include "app/comm/TreasureRules.h"
#include "app/component/GunDisplay.h"
#include "app/config/Config.h"
#include "app/config/Constants.h"
#include "app/config/Lang.h"
#include "app/csv/rows/ItemRow.h"
#include "app/global/CommManager.h"
#include "app/global/ItemManager.h"
#include "app/global/PlayerManager.h"
#include "app/helper/ui/AnimationHelper.h"
#include "app/helper/ui/ArmatureHelper.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/MusicHelper.h"
#include "app/helper/ui/ParticleHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/RichText.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/module/treasure/DrawReveal.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/config/ConfigEnums.pb.h"
#include "app/protobuf/config/Reward.pb.h"
#include "app/system/Click.h"
#include "app/system/Layouts.h"
#include "app/system/guide/GuideManager.h"
#include "engine/widget/Image.h"

namespace korvane {
namespace {

constexpr int kMaskOpacity = 200;
constexpr double kButtonsAway = 200;
constexpr double kIconFlight = 0.2;
constexpr double kSingleFlight = 0.5;
// Eight whole turns, so that an icon lands upright.
constexpr double kIconTurn = 2880;
constexpr double kDropFrom = 150;
constexpr double kGunCurve = 1.5;
constexpr double kGunOnShow = 3;
constexpr double kToSlot = 0.5;
constexpr int kPremiumRow = 6;
constexpr int kRow = 5;
/// Two rows of five: the most a draw gives, and all the slots above the buttons.
constexpr std::size_t kMostSlots = 10;
constexpr double kColumnStep = 150;
constexpr double kRowStep = 160;
constexpr double kNameFont = 17;
// A little less than kColumnStep, so that the names of neighbours do not touch.
constexpr double kNameWidth = 144;
constexpr int kIconZ = 10;
// Above kIconZ, so that a gun on show covers the icons that already stand; its texts and stars go
// one higher.
constexpr int kGunZ = 100;
constexpr int kStars = 5;
/// Items of such a quality, or better, carry the strong light.
constexpr int kStrongQuality = 40;
constexpr int kStrongEquipQuality = 30;
constexpr int kLitItem = 9000;
constexpr int kGuideSteps[] = {165, 166, 168};
constexpr int kPremiumTen = 10;

bool guideAtEnd() {
    const auto step = state::guide().checkGuide({165, 166, 168});
    return step && std::ranges::count(kGuideSteps, *step) > 0;
}

/// A closed loop through the centre of the design screen, 19 points, swinging about 160 points out.
std::vector<Vec2> gunCurve() {
    constexpr int kPoints = 19;
    constexpr double kReach = 160;
    const Vec2 centre{480, 320};
    std::vector<Vec2> points;
    for (int k = 0; k < kPoints; ++k) {
        // Dividing by kPoints - 1 makes the last point repeat the first: k = 0 and k = 18 both
        // give the centre, and so does k = 9, where t is pi.
        const double t = 2 * std::numbers::pi * k / (kPoints - 1);
        // The height swings twice as often as the width and half as far, which draws a figure of
        // eight lying on its side.
        points.push_back(centre + Vec2(kReach * std::sin(t), kReach / 2 * std::sin(2 * t)));
    }
    return points;
}

std::string aptitudeBadge(std::string_view aptitude) {
    if (aptitude == "SS") return "#ui/font/DS.png";
    if (aptitude == "S") return "#ui/font/S.png";
    if (aptitude == "B") return "#ui/font/B.png";
    // An aptitude that matches none of the above, an unknown one included, gets this badge.
    return "#ui/font/A.png";
}

// The item's name behind the rich text tag of its quality. An item without a row gives an empty
// string, so its label stays blank.
std::string qualityName(int item_id) {
    const auto item = csv<ItemRow>(item_id);
    if (!item) return "";
    return fmt::format("<{}>{}", helper::logic::getQualityRichTag(item->quality()), item->name());
}

}  // namespace

TreasureLayer::TreasureLayer(DrawResultArgs args)
    : PopupLayer({.opacity = kMaskOpacity}),
      type(args.type),
      drawn(std::move(args.drawn)),
      owned_guns(std::move(args.owned_guns)),
      title_name(std::move(args.title)),
      need_price(std::move(args.need_price)),
      box_draws(args.draws),
      call_back(std::move(args.call_back)),
      on_redraw(std::move(args.on_redraw)),
      on_sure(std::move(args.on_sure)),
      on_guide_back(std::move(args.on_guide_back)),
      chest_draw(this, GameCmd_pb::ITEM_OPEN_TREASURE, &TreasureLayer::onChestReply),
      premium_draw(this, GameCmd_pb::PRO_MULTI_TREASURE_OPEN, &TreasureLayer::onBoxReply),
      score_draw(this, GameCmd_pb::PRO_SCORE_TREASURE_OPEN, &TreasureLayer::onBoxReply) {
    name(isChest() ? kOnChests : kOnBoxes);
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
    owned_text = panel_bg->child<Text>("Text_15");
    gun_name = panel_bg->child<Text>("Text_16");
    panel_star = panel_bg->child("panel_star");
    for (const auto& hidden : {owned_text.as<Node>(), gun_name.as<Node>(), panel_star}) hidden->hide();
    panel_star->zOrder(kGunZ + 1);
    owned_text->zOrder(kGunZ + 1);
    gun_name->zOrder(kGunZ + 1);

    bt_more->onTouch(ClickServices::commClickHandler(this, &TreasureLayer::onBtnMoreOnce));
    bt_sure->onTouch(ClickServices::commClickHandler(this, &TreasureLayer::onBtnSure));
    panel_bg->onTouch([this](const TouchEvent& event) {
        if (event.phase == TouchPhase::Ended) onLayerEvent();
    });
    for (const auto& button : {bt_more, bt_sure}) {
        stroke(button);
        const auto light = helper::animation::createByName("middle_btn_light", {.pause = 1});
        helper::layout::addChildCenter(button, light);
    }
    // Taken before onEnter moves the nodes: the later moves, away and back, are reckoned from
    // these resting places.
    more_pos = bt_more->pos();
    sure_pos = bt_sure->pos();
    money_pos = money->pos();

    // Whichever request fails, the buttons have to come back, as onBtnMoreOnce has sent them away.
    const auto failed = [this](RequestEnd) { onRefused(); };
    chest_draw.onFailure(failed);
    premium_draw.onFailure(failed);
    score_draw.onFailure(failed);
}

void TreasureLayer::onEnter() {
    PopupLayer::onEnter();
    backAnimation2();
    if (type == DrawResultArgs::PremiumBox) {
        // showTexts first runs in init, after the chest, so the title is set here for the time
        // until then.
        title->setRich(title_name);
        perform([this] { runAnimation(); }, 0.5);
        return;
    }
    init();
}

// Sets the title, price and button label for the draw on show. The nodes are shown first and
// hidden again by the cases that do without them, since an earlier draw on the same pop-up may
// have left them hidden.
void TreasureLayer::showTexts() {
    const int n = count();
    title->show();
    title_frame->show();
    money->show();
    std::string more = LANG("TREASURE_TITLE_3", {{"num", n}});
    if (isChest()) {
        // Clamped so that the text key stays between TREASURE_NAME_11 and TREASURE_NAME_13
        // whatever the type is.
        const auto chest = LANG(fmt::format("TREASURE_NAME_1{}", std::clamp(type, 1, 3)));
        title->setRich(LANG("TREASURE_TITLE_1", {{"name", fmt::format("{}{}", chest, n)}}) + LANG("TREASURE_TITLE_2"));
        showFreeDraw();
    } else if (type == DrawResultArgs::LuckyWheel) {
        title->setRich(title_name);
        money->hide();
    } else {
        title->setRich(title_name);
        money_text->setRich(need_price);
        more = LANG("MIlITARYBOX_MORE");
        // onBoxReply puts the entries past ten into this title, so a smaller draw has none to
        // name.
        if (type == DrawResultArgs::ScoreBox && n < kPremiumTen) {
            title->hide();
            title_frame->hide();
        }
    }
    bt_more->title(more);
}

void TreasureLayer::showFreeDraw() {
    const auto& flags = state::player().getPlayerFlag();
    // The price line knows one draw or ten, so a count below ten is priced as one.
    const int draws = count() >= 10 ? 10 : 1;
    money_text->setRich(chestPriceLine({
        .type = type,
        .draws = draws,
        .one_draw_tickets = static_cast<int>(state::item().getItemNum(kOneDrawTicket)),
        .ten_draw_tickets = static_cast<int>(state::item().getItemNum(kTenDrawTicket)),
        .free_due = treasureFreeDue(flags, type, state::comm().server_time),
        .coin_draws_today = flags.treasure_times_1(),
    }));
}

// Starts a run over drawn, both for the draw that opened the pop-up and for each reply. It resets
// the state of the run before and clears its icons, then takes one of three ways: no entry ends at
// once, several go to the walk, and a single is played here.
void TreasureLayer::init() {
    // A longer answer would put its icons beneath the buttons and off the screen; the premium box's rows of six
    // take the same slots one after the other.
    if (type != DrawResultArgs::PremiumBox && drawn.size() > kMostSlots) drawn.resize(kMostSlots);
    // From here on, callbacks that hold the old number do nothing.
    ++serial;
    lock = false;
    close_animation = false;
    // Sized after the cut above, so that each entry on show has its own flag.
    lock_next.assign(drawn.size(), false);
    shown_gun.assign(drawn.size(), false);
    // Clears every slot up to kMostIcons and not just count() of them, because the draw before may
    // have filled more.
    for (int slot = 1; slot <= kMostIcons; ++slot) panel_bg->removeChild(fmt::format("icon_item{}", slot));
    panel_bg->removeChild("move_big");
    showTexts();
    fitPrizes();
    // With no icon there is no landing to bring the buttons back, so it is done here.
    if (drawn.empty()) return comeAnimation();
    if (drawn.size() > 1) return openAnimation(0);
    // onLayerEvent reads index_id to learn whose gun stands at the centre; the walk sets it the
    // same way before it shows one.
    index_id = 0;
    if (revealGun(drawn, 0, owned_guns)) return onAnimation(0);
    helper::music::playSound("get_treasure");
    const auto icon = getItem(drawn[0].id, drawn[0].count);
    icon->name(slotName(0)).pos(display.width / 2, display.height + kDropFrom).scale(0.01);
    panel_bg->addChild(icon, kIconZ);
    icon->run(act::sequence({
        act::spawn({act::moveTo(kSingleFlight, slotOf(0)), act::scaleTo(kSingleFlight, 1),
                    act::rotateTo(kSingleFlight, kIconTurn)}),
        act::call([this, icon] {
            icon->child("rich_text")->show();
            lock_next[0] = true;
            comeAnimation();
        }),
    }));
}

// Fits the node behind the icons to the slots in use, and hides it for an empty draw. The premium
// box is measured as a single row, since its rows replace one another.
void TreasureLayer::fitPrizes() {
    const auto prizes = panel_bg->child("prizes");
    const int n = static_cast<int>(drawn.size());
    prizes->visible(n > 0);
    if (n == 0) return;
    const int per_row = type == DrawResultArgs::PremiumBox ? kPremiumRow : kRow;
    const int columns = std::min(n, per_row);
    const int rows = type == DrawResultArgs::PremiumBox ? 1 : (n + kRow - 1) / kRow;
    const Vec2 first = slotOf(0);
    // The last column of the last row, even if that row is not full. Seven entries make 5 columns
    // and 2 rows, so this is slot 9, and the size comes to 600 + 170 by 160 + 180.
    const Vec2 last = slotOf(type == DrawResultArgs::PremiumBox ? columns - 1 : (rows - 1) * kRow + columns - 1);
    // An icon and the name beneath it, with a margin about them.
    prizes->size(last.x - first.x + kColumnStep + 20, first.y - last.y + kRowStep + 20)
        .pos((first.x + last.x) / 2, (first.y + last.y) / 2 - 10);
}

// The place of an entry's icon on panel_bg. It depends on how many entries drawn holds, so drawn
// has to be set before it is asked.
Vec2 TreasureLayer::slotOf(int index) const {
    const Vec2 centre{display.width / 2, display.height / 2};
    if (drawn.size() <= 1) return centre;
    if (type == DrawResultArgs::PremiumBox) {
        // Six columns about the centre.
        const int column = index % kPremiumRow;
        // Half of the five gaps lies on either side of the centre: column 0 stands 375 to the left
        // and column 5 375 to the right. Index 8 is column 2, 75 to the left.
        return {centre.x + kColumnStep * (column - (kPremiumRow - 1) / 2.0), centre.y - 80};
    }
    const int column = index % kRow;
    const int row = index / kRow;
    // The middle column of five is on the centre line. Index 7 is column 2 of row 1, which gives
    // the centre itself across and 80 below it.
    return {centre.x - 2 * kColumnStep + kColumnStep * column, centre.y + 80 - kRowStep * row};
}

// The node name by which init and openAnimation find an icon to remove. On the premium box index 7
// gives icon_item2, the name that index 1 had, so the row before must be cleared first; elsewhere
// it gives icon_item8.
std::string TreasureLayer::slotName(int index) const {
    if (type == DrawResultArgs::PremiumBox) return fmt::format("icon_item{}", index % kPremiumRow + 1);
    return fmt::format("icon_item{}", index + 1);
}

// One step of the walk: shows the entry at index, whose end calls this again for the next, until
// index reaches count() and the buttons return.
void TreasureLayer::openAnimation(int index) {
    if (index >= count()) return comeAnimation();
    const bool premium = type == DrawResultArgs::PremiumBox;
    if (premium && index % kPremiumRow == 0 && index != count()) {
        // A tap hurries one row only, so the wish lapses where the next begins.
        close_animation = false;
        for (int slot = 1; slot <= kPremiumRow; ++slot) panel_bg->removeChild(fmt::format("icon_item{}", slot));
    }
    // Without shown_gun, an entry whose gun has had its show would start that show again when
    // onLayerEvent comes back with the same index.
    if (!shown_gun[index] && revealGun(drawn, index, owned_guns)) {
        index_id = index;
        return onAnimation(index);
    }
    placeIcon(index);
}

// Puts an entry's icon into its slot and then goes on with the walk. The icon flies in from above
// the screen, or is set down at once when a tap has asked for the rest of a premium row.
void TreasureLayer::placeIcon(int index) {
    const bool premium = type == DrawResultArgs::PremiumBox;
    helper::music::playSound("get_treasure");
    const auto icon = getItem(drawn[index].id, drawn[index].count);
    icon->name(slotName(index)).pos(display.width / 2, display.height + kDropFrom).scale(0.01);
    panel_bg->addChild(icon, kIconZ);
    const int reveal = serial;
    const auto next = [this, index, reveal, premium] {
        if (reveal != serial) return;
        lock_next[index] = true;
        // A full row stays for a second before the next one takes its slots, but only if more
        // entries follow. With 10 entries the pause comes after index 5; with 12 there is none
        // after index 11.
        const bool row_done = premium && (index + 1) % kPremiumRow == 0 && index + 1 < count();
        if (row_done) {
            perform(
                [this, index, reveal] {
                    if (reveal == serial) openAnimation(index + 1);
                },
                1);
        } else {
            openAnimation(index + 1);
        }
    };
    // No action runs here, so next is called directly and the walk goes on within the same call,
    // until the row ends or a gun needs its show.
    if (premium && close_animation) {
        icon->pos(slotOf(index)).scale(1);
        icon->child("rich_text")->show();
        return next();
    }
    icon->run(act::sequence({
        act::spawn({act::moveTo(kIconFlight, slotOf(index)), act::scaleTo(kIconFlight, 1),
                    act::rotateTo(kIconFlight, kIconTurn)}),
        act::call([icon] { icon->child("rich_text")->show(); }),
        act::call(next),
    }));
}

// Spins the gun in at the centre. The callers have already checked that revealGun finds a gun for
// this entry, which is why the result is used without a test.
void TreasureLayer::onAnimation(int index) {
    const auto reveal = revealGun(drawn, index, owned_guns);
    const auto& gun = reveal->gun;
    const auto big = make<Image>("icon/gun/" + gun->icon() + ".png");
    big->name("move_big");
    big->pos(display.width / 2, display.height / 2).scale(0.1).rotation(-30);
    panel_bg->addChild(big, kGunZ);
    helper::layout::addChildCenter(big, helper::particle::create("particle/ui/lottery_gun_light"));
    const int reveal_serial = serial;
    // The three moves end together: three spins of 0.5 seconds fill the 1.5 of the curve. Being
    // whole turns, they leave the gun at its starting tilt of -30, which the flash in onGunShown
    // shares.
    big->run(act::sequence({
        act::spawn(
            {act::splineTo(kGunCurve, gunCurve()), act::scaleTo(kGunCurve, 1), act::repeat(act::spinBy(0.5, 360), 3)}),
        act::call([this, index, reveal_serial] { onGunShown(index, reveal_serial); }),
    }));
}

// Runs when the gun has come to rest: flashes it, shows its name, badge and stars, and says
// whether it is new or becomes pieces. The gun then waits for onLayerEvent, called by a tap or by
// the timer below.
void TreasureLayer::onGunShown(int index, int reveal_serial) {
    if (reveal_serial != serial) return;
    const auto reveal = revealGun(drawn, index, owned_guns);
    const auto& gun = reveal->gun;
    const auto flash = make<Image>("icon/gun/" + gun->icon() + ".png");
    flash->pos(display.width / 2, display.height / 2).rotation(-30).opacity(80).additive(true);
    panel_bg->addChild(flash, kGunZ + 1);
    flash->run(act::sequence({
        act::scaleTo(0.1, 1.5),
        act::scaleTo(0.1, 1),
        act::fadeIn(0.2),
        act::fadeOut(0.4),
        act::remove(),
    }));

    // Until this is set, onLayerEvent takes a tap as a wish to hurry and does not send the gun
    // off.
    lock = true;
    // Kept because drawn[index] may become the pieces below, while the name on show is still the
    // gun's.
    const int item_id = drawn[index].id;
    if (reveal->owned) {
        const auto piece = csv<ItemRow>(gun->piece_id());
        owned_text->setRich(LANG("TREASURE_TITLE_HAVE", {{"name", gun->name()}}) + (piece ? piece->name() : "") +
                            fmt::format("<g>{}", gun->to_piece_num()) + LANG("TREASURE_TITLE_HAVE_2"));
        owned_text->show();
        // The entry itself changes, so the icon that lands in the slot later shows the pieces and
        // their number.
        drawn[index] = {gun->piece_id(), gun->to_piece_num()};
    } else {
        trueGunList.push_back(gun->id());
        helper::pop::gunGet(gun->id());
    }
    gun_name->setRich(qualityName(item_id));
    gun_name->show();
    const auto stars = panel_star->child("star");
    for (int k = 1; k <= kStars; ++k) {
        // Stars fill from the other end when ISLEFT() is false: three stars then light nodes 5, 4
        // and 3.
        const int node = ISLEFT() ? k : kStars + 1 - k;
        stars->child(fmt::format("star_{}/light", node))->visible(k <= gun->star());
    }
    panel_star->child<Image>("gun")->texture(aptitudeBadge(gun->aptitude()));
    panel_star->show();
    perform(
        [this, reveal_serial] {
            if (reveal_serial == serial && lock) onLayerEvent();
        },
        kGunOnShow);
}

// Answers a tap on the panel and the timer of a gun on show. With a gun waiting it shrinks that
// gun into its slot and resumes the reveal; otherwise it notes the wish to hurry, which placeIcon
// heeds for the premium box.
void TreasureLayer::onLayerEvent() {
    owned_text->hide();
    gun_name->hide();
    panel_star->hide();
    const auto big = panel_bg->child("move_big");
    if (!lock || !big) {
        close_animation = true;
        return;
    }
    // Cleared first, so that a second tap during the flight does not send the gun off again.
    lock = false;
    const int index = index_id;
    // The walk now flies this entry's icon in like any other, the pieces of an owned gun among them.
    shown_gun[index] = true;
    const int reveal = serial;
    big->stop();
    big->run(act::sequence({
        act::spawn({act::moveTo(kToSlot, slotOf(index)), act::scaleTo(kToSlot, 0.01)}),
        act::call([this, index, reveal] {
            if (reveal != serial) return;
            // The same index and not the next: the gun has been shown, but its icon has yet to be
            // placed.
            if (count() > 1) return openAnimation(index);
            onOnceAnimation();
        }),
        act::remove(),
    }));
}

// Ends the reveal of a single gun. Its slot is the centre, where the gun stood, so the icon grows
// on the spot in place of flying in.
void TreasureLayer::onOnceAnimation() {
    helper::music::playSound("get_treasure");
    const auto icon = getItem(drawn[0].id, drawn[0].count);
    icon->name(slotName(0)).pos(slotOf(0)).scale(0.01);
    panel_bg->addChild(icon, kIconZ);
    icon->run(act::sequence({
        act::spawn({act::scaleTo(0.1, 1), act::rotateTo(0.1, 1080)}),
        act::call([this, icon] {
            icon->child("rich_text")->show();
            lock_next[0] = true;
            comeAnimation();
        }),
    }));
}

// Builds an icon with its name beneath. Guns get the strong light at any quality, equipment from
// quality 30 and other items from 40, apart from kLitItem; an item without a row gets none.
Ref<Node> TreasureLayer::getItem(int item_id, int count) const {
    const auto item = csv<ItemRow>(item_id);
    const bool strong =
        item &&
        (item->quality() >= kStrongQuality || item->item_type() == ConfigMsg_pb::ITEM_TYPE_GUN || item_id == kLitItem ||
         (item->item_type() == ConfigMsg_pb::ITEM_TYPE_EQUIP && item->quality() >= kStrongEquipQuality));
    const auto icon = helper::component::createItemIcon(
        item_id, {.count = std::int64_t{count},
                  .tip = true,
                  .light = strong ? ItemIconOptions::Light::Strong : ItemIconOptions::Light::None});
    const auto label = make<RichText>(qualityName(item_id), RichTextOptions{.font_size = kNameFont});
    // Neighbours stand a column apart.
    if (label->size().width > kNameWidth) label->scale(kNameWidth / label->size().width);
    // Hidden until the icon stands, because the label is its child and would whirl along with it;
    // the callers show it on landing.
    label->name("rich_text").anchor(kCenter).pos(icon->size().width / 2, -20).hide();
    icon->addChild(label);
    return icon;
}

// Ends a reveal, and also serves a refused draw: brings the buttons and price back, points the
// guide at the sure button, and offers to share a new gun.
void TreasureLayer::comeAnimation() {
    const auto back = [](Ref<Node> node, Vec2 to) {
        // Cuts short a move away that may still be running, as the two would pull the node in
        // opposite directions.
        node->stop();
        node->run(act::ease(act::moveTo(0.2, to), easing::backOut));
    };
    back(bt_more, more_pos);
    back(bt_sure, sure_pos);
    back(money, money_pos);
    if (guideAtEnd()) {
        // The wait outlasts the 0.2 seconds of the move above, so the mask is made for a button at
        // rest.
        perform([this] { state::guide().makeMask(*this, bt_sure); }, 0.3);
    }
    if (!trueGunList.empty()) {
        // Just the first new gun of the draw is looked at; a later one does not bring up the
        // share.
        const auto first = csv<GunRow>(trueGunList.front(), 1);
        if (first && std::ranges::count(ShareGuns, first->gun_group_type()) > 0) {
            helper::pop::share(ShareType::GET_GUN);
        }
    }
}

void TreasureLayer::backAnimation2() {
    moveButtonsAway(true);
}

void TreasureLayer::backAnimation() {
    moveButtonsAway(false);
}

void TreasureLayer::moveButtonsAway(bool at_once) {
    const auto away = [at_once](Ref<Node> node, Vec2 from) {
        node->stop();
        // Reckoned from the resting place and not from where the node is now, so a repeated call
        // does not push it further down.
        const Vec2 to = from - Vec2(0, kButtonsAway);
        if (at_once) {
            node->pos(to);
        } else {
            node->run(act::moveTo(0.2, to));
        }
    };
    away(bt_more, more_pos);
    away(bt_sure, sure_pos);
    away(money, money_pos);
}

void TreasureLayer::onBtnMoreOnce() {
    // A tap during the reveal would take the new guns into the copy and show the later ones as pieces.
    if (!revealed()) return;
    close_animation = false;
    // Taken before the request goes out, so that the reveal of the reply can tell new guns from
    // those already owned.
    owned_guns = GunUtil::ownedGunKinds();
    // Also keeps a refused draw from offering the last draw's gun for sharing again, since
    // comeAnimation reads this list.
    trueGunList.clear();
    // The wheel sends no request from here: it hands the wish to call_back and closes the pop-up.
    if (type == DrawResultArgs::LuckyWheel) {
        if (call_back) call_back();
        removeFromParent();
        return;
    }
    bool sent = false;
    if (type == DrawResultArgs::PremiumBox) {
        sent = premium_draw.send(PROTO<Base_pb::Int32ID>(boxDraws(kPremiumRow)));
    } else if (type == DrawResultArgs::ScoreBox) {
        sent = score_draw.send(PROTO<Base_pb::Int32ID>(boxDraws(1)));
    } else {
        sent = chest_draw.send(PROTO<Base_pb::Int32IDValue>(type, count()));
    }
    backAnimation();
    // If nothing was sent, it is handled like a refusal, so the buttons do not stay away.
    if (!sent) perform([this] { onRefused(); }, 0.1);
}

int TreasureLayer::boxDraws(int most_for_one) const {
    // The price line shows the price of the draw that was bought, so again buys that one; the entries guess only
    // when the opener did not say.
    if (box_draws > 0) return box_draws;
    // A single draw may give up to most_for_one entries. The premium box passes 6, so 6 entries
    // count as one draw and 12 as ten; the score box passes 1.
    return count() > most_for_one ? 10 : 1;
}

// Closes the pop-up and tells the opener first: on_sure for chests, call_back for the premium box.
// The other types close without either, though the guide's callback may have run before.
void TreasureLayer::onBtnSure() {
    if (guideAtEnd() && on_guide_back) on_guide_back();
    if (!isChest()) {
        if (type == DrawResultArgs::PremiumBox && call_back) call_back();
        removeFromParent();
        return;
    }
    if (on_sure) on_sure();
    removeFromParent();
}

// Replaces the draw on show with the reply; on_redraw follows once the new run has been set up.
void TreasureLayer::onChestReply(const Base_pb::Int32IDValueArray& reply) {
    drawn.clear();
    for (const auto& entry : reply.array()) drawn.push_back({entry.id(), entry.value()});
    init();
    if (on_redraw) on_redraw();
}

void TreasureLayer::onBoxReply(const ConfigMsg_pb::MissionRewardList& reply) {
    std::vector<DrawnItem> entries;
    for (const auto& entry : reply.list()) entries.push_back({entry.type_id(), static_cast<int>(entry.num())});
    if (type == DrawResultArgs::ScoreBox) {
        const std::size_t extras = entries.size() > 10 ? entries.size() - 10 : 0;
        std::string extra_text;
        for (std::size_t i = 0; i < extras; ++i) {
            const auto item = csv<ItemRow>(entries[i].id);
            if (!item) continue;
            extra_text += fmt::format("<{}>{}*{} ", helper::logic::getQualityRichTag(item->quality()), item->name(),
                                      entries[i].count);
        }
        // Keeps the last ten: of 12 entries the first two go into the title and the other ten take
        // the slots.
        entries.erase(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(extras));
        // Has to come before init, which calls showTexts, where the title is read.
        title_name = LANG("SPECIALBOX_TITLE", {{"name", extra_text}});
    }
    drawn = std::move(entries);
    init();
}

void TreasureLayer::onRefused() {
    perform([this] { comeAnimation(); }, 0.1);
}

// Shows the premium box's chest before the icons. A tap on the holder or the timer of one second
// ends it, whichever comes first.
void TreasureLayer::runAnimation() {
    const auto chest = helper::armature::createByName("jinbaoxiang");
    const auto holder = make<Widget>();
    holder->size(300, 300).anchor(kCenter).pos(display.width / 2 + 15, 510 - 150).touchable(true);
    holder->onTouch([this](const TouchEvent& event) {
        if (event.phase == TouchPhase::Ended) endStartAnimation();
    });
    // The holder is added even without a chest animation, so the tap and the timer still lead on
    // to the reveal.
    if (chest) {
        chest->play("stand_090_02", true);
        chest->pos(150, 0);
        holder->addChild(chest);
    }
    root->addChild(holder, kGunZ);
    start_chest = holder;
    perform([this] { endStartAnimation(); }, 1);
}

void TreasureLayer::endStartAnimation() {
    // Both the tap and the timer lead here. The one that comes second finds start_chest empty and
    // stops, so the run is not started twice.
    if (!start_chest) return;
    start_chest->removeFromParent();
    start_chest = {};
    const auto light = root->child("panel_light");
    light->show();
    light->child("yin")->hide();
    const auto jin = light->child("jin");
    // Raised above the row of icons, and clear of the title.
    jin->show().py(jin->py() - 60).scale(0.7);
    const auto glow = helper::animation::createByName("treasure_light");
    glow->scale(2).pos(jin->size().width / 2, jin->size().height);
    jin->addChild(glow);
    helper::layout::addChildCenter(jin, helper::particle::create("particle/ui/lottery_box_light"));
    init();
}

}  // namespace korvane
