/*
 * Walks through the entries of a draw one after the other and places an icon for each. next()
 * chooses between flyIn() for a plain entry and spinGunIn() for a gun, which goes on through
 * showGun(), a tap or a timer, and sendGunToSlot() back to next(). A draw of one entry takes its
 * own path, through dropSingle() or onOnceAnimation(). The paths end in the stage's on_end. The
 * walk's delayed steps carry the run number they began with, so that rewind() can cut them off.
 */
#include "app/module/treasure/RevealTimeline.h"

#include <cmath>
#include <numbers>

#include "app/comm/Quality.h"
#include "app/component/GunDisplay.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/csv/rows/ItemRow.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/MusicHelper.h"
#include "app/helper/ui/ParticleHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/RichText.h"
#include "app/module/treasure/DrawReveal.h"
#include "app/protobuf/config/ConfigEnums.pb.h"
#include "engine/layout/Layout.h"
#include "engine/widget/Image.h"

namespace korvane {
namespace {

constexpr double kIconFlight = 0.2;
constexpr double kSingleFlight = 0.5;
// Eight full turns, so the icon lands upright.
constexpr double kIconTurn = 2880;
constexpr double kDropFrom = 150;
constexpr double kGunCurve = 1.5;
constexpr double kGunOnShow = 3;
constexpr double kToSlot = 0.5;
constexpr double kRowPause = 1;
constexpr int kPremiumRow = 6;
constexpr int kRow = 5;
/// Two rows of five: the most a draw gives, and all the slots above the buttons.
constexpr std::size_t kMostSlots = 10;
constexpr double kColumnStep = 150;
constexpr double kRowStep = 160;
constexpr double kNameFont = 17;
constexpr double kNameWidth = 144;
constexpr int kIconZ = 10;
constexpr int kGunZ = 100;
constexpr int kStars = 5;
/// Items of such a quality, or better, carry the strong light.
constexpr int kStrongQuality = 40;
constexpr int kStrongEquipQuality = 30;
constexpr int kLitItem = 9000;

/// A closed loop through the centre of the design screen, 19 points, swinging about 160 points out.
std::vector<Vec2> gunCurve() {
    constexpr int kPoints = 19;
    constexpr double kReach = 160;
    const Vec2 centre{480, 320};
    std::vector<Vec2> points;
    for (int k = 0; k < kPoints; ++k) {
        // Divided by one less than the number of points, so the steps are 20 degrees and the last
        // point falls on the first, at the centre. The doubled angle in y draws a figure of eight
        // on its side, about 160 to each side and 80 up and down.
        const double t = 2 * std::numbers::pi * k / (kPoints - 1);
        points.push_back(centre + Vec2(kReach * std::sin(t), kReach / 2 * std::sin(2 * t)));
    }
    return points;
}

std::string aptitudeBadge(std::string_view aptitude) {
    if (aptitude == "SS") return "#ui/font/DS.png";
    if (aptitude == "S") return "#ui/font/S.png";
    if (aptitude == "B") return "#ui/font/B.png";
    // Also the badge for an aptitude that is not listed.
    return "#ui/font/A.png";
}

std::string qualityName(int item_id) {
    const auto item = csv<ItemRow>(item_id);
    if (!item) return "";
    return fmt::format("<{}>{}", helper::logic::getQualityRichTag(item->quality()), item->name());
}

}  // namespace

RevealTimeline::RevealTimeline(Stage stage) : stage(std::move(stage)) {}

void RevealTimeline::load(std::vector<DrawnItem> entries) {
    // A longer answer would put its icons beneath the buttons and off the screen; the rows of six take the same
    // slots one after the other.
    if (!stage.rows_of_six && entries.size() > kMostSlots) entries.resize(kMostSlots);
    drawn = std::move(entries);
    rewind();
}

void RevealTimeline::rewind() {
    // Callbacks still waiting from the previous run hold the old number and drop out at current().
    ++run;
    placed = 0;
    // No entry has this index, so the first gun of the new run is shown whatever its place.
    index_id = -1;
    gun_on_show = false;
    close_animation = false;
    for (int slot = 1; slot <= kMostIcons; ++slot) stage.panel->removeChild(fmt::format("icon_item{}", slot));
    stage.panel->removeChild("move_big");
}

void RevealTimeline::play() {
    // An empty draw ends at once, which still brings the buttons up.
    if (drawn.empty()) return stage.on_end();
    if (drawn.size() > 1) return next(0);
    if (revealGun(drawn, 0, owned_guns)) return spinGunIn(0);
    dropSingle();
}

void RevealTimeline::rearm() {
    close_animation = false;
    owned_guns = GunUtil::ownedGunKinds();
    // rewind() leaves this list alone, so the new guns can still be read after the reveal, until
    // the next purchase is begun.
    trueGunList.clear();
}

Vec2 RevealTimeline::slotOf(int index) const {
    const Vec2 centre{stage.display.width / 2, stage.display.height / 2};
    // A lone entry stands in the middle, whichever kind of row is in use.
    if (drawn.size() <= 1) return centre;
    if (stage.rows_of_six) {
        // Six columns about the centre.
        const int column = index % kPremiumRow;
        // Column 0 lies 375 left of the centre and column 5 lies 375 right of it. The row number
        // plays no part, as each row replaces the one before.
        return {centre.x + kColumnStep * (column - (kPremiumRow - 1) / 2.0), centre.y - 80};
    }
    const int column = index % kRow;
    const int row = index / kRow;
    // Index 7 is column 2 of row 1: in the middle across, and 80 below the centre.
    return {centre.x - 2 * kColumnStep + kColumnStep * column, centre.y + 80 - kRowStep * row};
}

std::string RevealTimeline::slotName(int index) const {
    // Entries 0 and 6 both get the name icon_item1, so the old row has to be removed before the
    // next one flies in.
    if (stage.rows_of_six) return fmt::format("icon_item{}", index % kPremiumRow + 1);
    return fmt::format("icon_item{}", index + 1);
}

void RevealTimeline::stand(int index) {
    // The number of entries standing, which is also the index of the entry to come;
    // sendGunToSlot() relies on that.
    placed = static_cast<std::size_t>(index) + 1;
}

void RevealTimeline::dropSingle() {
    helper::music::playSound("get_treasure");
    const auto icon = iconOf(drawn[0]);
    icon->name(slotName(0)).pos(stage.display.width / 2, stage.display.height + kDropFrom).scale(0.01);
    stage.panel->addChild(icon, kIconZ);
    icon->run(act::sequence({
        act::spawn({act::moveTo(kSingleFlight, slotOf(0)), act::scaleTo(kSingleFlight, 1),
                    act::rotateTo(kSingleFlight, kIconTurn)}),
        act::call([this, icon] {
            // The name stays hidden during the flight, when it would whirl around with the icon.
            icon->child("rich_text")->show();
            stand(0);
            stage.on_end();
        }),
    }));
}

void RevealTimeline::next(int index) {
    if (index >= count()) return stage.on_end();
    // A new row of six clears the last one and ends the hurry that a tap asked for, so each row
    // needs its own tap. If its first entry is a gun, this runs a second time when the gun has
    // left, and finds no icons to remove.
    if (stage.rows_of_six && index % kPremiumRow == 0) {
        close_animation = false;
        for (int slot = 1; slot <= kPremiumRow; ++slot) stage.panel->removeChild(fmt::format("icon_item{}", slot));
    }
    // A gun passes here twice. With a new gun at index 3, the first call spins it in;
    // sendGunToSlot() then sets index_id to 3, and the second call flies in its icon. Without that
    // mark the gun would be shown over and over.
    if (index_id != index && revealGun(drawn, index, owned_guns)) return spinGunIn(index);
    flyIn(index);
}

void RevealTimeline::flyIn(int index) {
    helper::music::playSound("get_treasure");
    const auto icon = iconOf(drawn[index]);
    icon->name(slotName(index)).pos(stage.display.width / 2, stage.display.height + kDropFrom).scale(0.01);
    stage.panel->addChild(icon, kIconZ);
    const int run_id = run;
    const auto then = [this, index, run_id] {
        if (!current(run_id)) return;
        stand(index);
        // With twelve entries the walk pauses after index 5 but not after index 11, where next()
        // finds no more entries and ends the reveal.
        const bool row_done = stage.rows_of_six && (index + 1) % kPremiumRow == 0 && index + 1 < count();
        if (!row_done) return next(index + 1);
        stage.owner->perform(
            [this, index, run_id] {
                // Tested again, because a new run may have begun during the pause.
                if (current(run_id)) next(index + 1);
            },
            kRowPause);
    };
    // Hurrying applies to rows of six only: icons are set in place without flight, each calling
    // the next directly, up to the end of the row. Guns are still spun in, as next() looks for
    // them first.
    if (stage.rows_of_six && close_animation) {
        icon->pos(slotOf(index)).scale(1);
        icon->child("rich_text")->show();
        return then();
    }
    icon->run(act::sequence({
        act::spawn({act::moveTo(kIconFlight, slotOf(index)), act::scaleTo(kIconFlight, 1),
                    act::rotateTo(kIconFlight, kIconTurn)}),
        act::call([icon] { icon->child("rich_text")->show(); }),
        act::call(then),
    }));
}

void RevealTimeline::spinGunIn(int index) {
    // Not tested for absence: callers come here only after revealGun() has found a gun at this
    // index.
    const auto reveal = revealGun(drawn, index, owned_guns);
    const auto& gun = reveal->gun;
    const auto big = make<Image>("icon/gun/" + gun->icon() + ".png");
    big->name("move_big");
    big->pos(stage.display.width / 2, stage.display.height / 2).scale(0.1).rotation(-30);
    stage.panel->addChild(big, kGunZ);
    helper::layout::addChildCenter(big, helper::particle::create("particle/ui/lottery_gun_light"));
    const int run_id = run;
    big->run(act::sequence({
        act::spawn(
            {act::splineTo(kGunCurve, gunCurve()), act::scaleTo(kGunCurve, 1), act::repeat(act::spinBy(0.5, 360), 3)}),
        act::call([this, index, run_id] { showGun(index, run_id); }),
    }));
}

void RevealTimeline::showGun(int index, int run_id) {
    if (!current(run_id)) return;
    const auto reveal = revealGun(drawn, index, owned_guns);
    const auto& gun = reveal->gun;
    const auto flash = make<Image>("icon/gun/" + gun->icon() + ".png");
    flash->pos(stage.display.width / 2, stage.display.height / 2).rotation(-30).opacity(80).additive(true);
    flash->state<engine::DeliberateOverlap>() = {.reason = "the gun flashes once as it lands on show", .passing = true};
    stage.panel->addChild(flash, kGunZ + 1);
    flash->run(act::sequence({
        act::scaleTo(0.1, 1.5),
        act::scaleTo(0.1, 1),
        act::fadeIn(0.2),
        act::fadeOut(0.4),
        act::remove(),
    }));

    gun_on_show = true;
    // Kept now because the entry of an owned gun is overwritten below, while the name shown must
    // remain the gun's.
    const int item_id = drawn[index].id;
    if (reveal->owned) {
        const auto piece = csv<ItemRow>(gun->piece_id());
        stage.owned_text->setRich(LANG("TREASURE_TITLE_HAVE", {{"name", gun->name()}}) + (piece ? piece->name() : "") +
                                  LANG("TREASURE_TITLE_HAVE_NUM", {{"num", gun->to_piece_num()}}) +
                                  LANG("TREASURE_TITLE_HAVE_2"));
        stage.owned_text->show();
        // From here on the entry is its pieces: the icon that flies in later shows them and their
        // number, and revealGun() no longer takes the entry for a gun.
        drawn[index] = {gun->piece_id(), gun->to_piece_num()};
    } else {
        trueGunList.push_back(gun->id());
        helper::pop::gunGet(gun->id());
    }
    stage.gun_name->setRich(qualityName(item_id));
    stage.gun_name->show();
    const auto stars = stage.panel_star->child("star");
    for (int k = 1; k <= kStars; ++k) {
        // When ISLEFT() is false the row fills from its other end: three stars light nodes 5, 4
        // and 3.
        const int node = ISLEFT() ? k : kStars + 1 - k;
        stars->child(fmt::format("star_{}/light", node))->visible(k <= gun->star());
    }
    stage.panel_star->child<Image>("gun")->texture(aptitudeBadge(gun->aptitude()));
    stage.panel_star->show();
    // Without a tap the gun leaves by itself after three seconds, by the same way that a tap
    // takes.
    stage.owner->perform(
        [this, run_id] {
            if (current(run_id) && gun_on_show) onLayerEvent();
        },
        kGunOnShow);
}

void RevealTimeline::onLayerEvent() {
    stage.owned_text->hide();
    stage.gun_name->hide();
    stage.panel_star->hide();
    const auto big = stage.panel->child("move_big");
    // With no gun waiting, the tap means hurry: flyIn() reads the flag at its next entry.
    if (!gun_on_show || !big) {
        close_animation = true;
        return;
    }
    // Cleared before the gun sets off, so a further tap during its way to the slot counts as hurry
    // and does not send it twice.
    gun_on_show = false;
    sendGunToSlot();
}

void RevealTimeline::sendGunToSlot() {
    // The walk then flies this entry's icon in like any other, the pieces of an owned gun among them.
    const int index = static_cast<int>(placed);
    index_id = index;
    const int run_id = run;
    const auto big = stage.panel->child("move_big");
    // Ends whatever the picture is still running, so that the way to the slot has it alone.
    big->stop();
    big->run(act::sequence({
        act::spawn({act::moveTo(kToSlot, slotOf(index)), act::scaleTo(kToSlot, 0.01)}),
        act::call([this, index, run_id] {
            if (!current(run_id)) return;
            // In a larger draw the walk takes up this same index again; a lone gun has no walk and
            // gets its icon directly.
            if (count() > 1) return next(index);
            onOnceAnimation();
        }),
        act::remove(),
    }));
}

void RevealTimeline::onOnceAnimation() {
    helper::music::playSound("get_treasure");
    // Read from the draw again, since showGun() may have turned the gun into pieces.
    const auto icon = iconOf(drawn[0]);
    icon->name(slotName(0)).pos(slotOf(0)).scale(0.01);
    stage.panel->addChild(icon, kIconZ);
    icon->run(act::sequence({
        act::spawn({act::scaleTo(0.1, 1), act::rotateTo(0.1, 1080)}),
        act::call([this, icon] {
            icon->child("rich_text")->show();
            stand(0);
            stage.on_end();
        }),
    }));
}

Ref<Node> RevealTimeline::iconOf(const DrawnItem& entry) const {
    const auto item = csv<ItemRow>(entry.id);
    // A gun gets the strong light at any quality, equipment from 30 and other items from 40: at
    // quality 30 equipment has it and an ordinary item does not. An entry without a row gets none.
    const bool strong =
        item && (item->quality() >= kStrongQuality || item->item_type() == ConfigMsg_pb::ITEM_TYPE_GUN ||
                 entry.id == kLitItem ||
                 (item->item_type() == ConfigMsg_pb::ITEM_TYPE_EQUIP && item->quality() >= kStrongEquipQuality));
    const auto icon = helper::component::createItemIcon(
        entry.id, {.count = std::int64_t{entry.count},
                   .tip = true,
                   .light = strong ? ItemIconOptions::Light::Strong : ItemIconOptions::Light::None});
    const auto label = make<RichText>(qualityName(entry.id), RichTextOptions{.font_size = kNameFont});
    // Neighbours stand a column apart.
    if (label->size().width > kNameWidth) label->scale(kNameWidth / label->size().width);
    // The flights look the label up by this name when they land, so it has to exist even where the
    // item has no row and the text is empty.
    label->name("rich_text").anchor(kCenter).pos(icon->size().width / 2, -20).hide();
    icon->addChild(label);
    return icon;
}

}  // namespace korvane
