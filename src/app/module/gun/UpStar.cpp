/*
 * Raises the star of a hero or a carrier in one pop-up. args.kind chooses the request, the manager
 * followed and the way the reply is read; readUnit copies what is needed of either into unit, and
 * the methods that draw stars, power, pieces and values work from that, not from the kind. So unit
 * has to be read before they run: the constructor and redraw do it through readOrGrey, the item
 * signal through readUnit. A star gained is written to the manager, then the pop-up removes itself
 * and calls back.
 */
#include "app/module/gun/UpStar.h"

#include <algorithm>

#include "app/comm/HeroGrowth.h"
#include "app/comm/PicturePaths.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/csv/rows/CarrierRow.h"
#include "app/csv/rows/MercenaryRow.h"
#include "app/csv/rows/MercenaryStarRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/global/CarrierManager.h"
#include "app/global/HeroManager.h"
#include "app/global/ItemManager.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/ArmatureHelper.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/ListHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/MusicHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/hints/guide/GuideManager.h"
#include "app/hints/red/RedManager.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/logic/Arsenal.pb.h"
#include "app/protobuf/logic/Hero.pb.h"
#include "engine/action/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/widget/Bar.h"
#include "engine/widget/Button.h"
#include "engine/widget/Image.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

namespace act = engine::act;

constexpr int kTopStar = 5;
constexpr int kStepStrongGuns = 134;
// The index into this list is shared by the arrays of seven below, attributes and growth alike. A
// new order has to be made in whatever fills those arrays as well, or values land under the wrong
// names.
constexpr std::array kNames{"PHY_ATK", "PHY_DEF", "ENG_ATK", "ENG_DEF", "MAX_HP", "CRIT", "ANTI_CRIT"};

template <class... Values>
std::array<double, 7> seven(Values... values) {
    return {static_cast<double>(values)...};
}

std::array<double, 7> attributesOf(const LogicMsg_pb::BattleAttributes& a) {
    return {a.phy_atk(), a.phy_def(), a.eng_atk(), a.eng_def(), a.max_hp(), a.crit(), a.anti_crit()};
}

// The copy does not check the room it has, so heroGrowth must give no more than seven values, in
// the order of the names; places it does not fill stay 0.
std::array<double, 7> growthOf(const MercenaryRow& hero, int star) {
    const auto growth = HeroGrowth::heroGrowth(hero, star);
    std::array<double, 7> values{};
    std::ranges::copy(growth, values.begin());
    return values;
}

// Without a row all seven are 0, and drawProperties then adds no growth lines.
std::array<double, 7> growthOf(const CarrierRow& row) {
    if (!row) return {};
    return seven(row->growth_p_atk(), row->growth_p_def(), row->growth_e_atk(), row->growth_e_def(), row->growth_hp(),
                 row->growth_crit(), row->growth_anti_crit());
}

// Whole numbers lose the decimal: 12 reads as 12, and 12.5 as 12.5.
std::string number(double value) {
    return value == std::floor(value) ? std::to_string(static_cast<std::int64_t>(value)) : fmt::format("{:.1f}", value);
}

}  // namespace

// args must be initialised before star_up, whose command is chosen from it. The reply is taken
// unparsed, since its message type depends on the kind and is settled in onStarUpResp.
UpStar::UpStar(UpStarArgs given)
    : PopupLayer({.closable = true}),
      args(std::move(given)),
      star_up(this, args.kind == UpStarKind::Hero ? GameCmd_pb::HERO_STAR_UP : GameCmd_pb::CARRIER_STAR_UP,
              [this](const Reply& reply) { onStarUpResp(reply); }) {
    name("UpStar");
    root = Layouts::loadJson(*this, "UpStar.csb");
    const auto bg = root->child("img_bg");
    bg->child("listview").as<ListView>()->itemModel(bg->child("listview/panel_template"));
    bg->child<Widget>("btn_close")->onTouch(ClickServices::commCloseHandler(this));
    bg->child<Widget>("btn_up")->onTouch(ClickServices::commClickHandler(this, &UpStar::onBtnUp));
    bg->child<Text>("img_title/label_title")
        ->text(LANG(args.kind == UpStarKind::Hero ? "HERO_UP_STAR" : "CARRIER_UP_STAR"));
    // drawIcon uses the hero or carrier without a check of its own, so this test has to stand
    // before it. When the unit is gone, the pop-up keeps a grey button and follows nothing.
    if (!readOrGrey()) return;
    drawIcon();
    drawStars();
    drawPower();
    drawPieces();
    drawProperties(true);
    // Called only to record the state just shown, so that the first signal redraws only after a
    // real change; the result is not needed.
    unitChanged();
    follow(args.kind == UpStarKind::Hero ? state::hero().changed : state::carrier().changed, this, &UpStar::redraw);
    follow(state::item().changed, Owner(this), [this] {
        // The count held in the bag is not part of the hero or carrier, so unitChanged is not
        // asked: it would see no difference.
        if (readUnit()) drawPieces();
    });
    helper::action::scalePop(bg);
    if (state::guide().checkGuide(kStepStrongGuns) == kStepStrongGuns) {
        state::guide().makeMask(*this, bg->child("btn_up"), {.delay = 0.1, .is_last = true});
    }
    if (args.kind == UpStarKind::Carrier) {
        if (const auto carrier = state::carrier().getCarrierInfo(args.id)) {
            state::red().checkRed(bg->child("btn_up"), RedTypes::CarrierStar(carrier->carrier_id()), {-20, -20});
        }
    }
}

void UpStar::redraw() {
    // unitChanged comes first and ends the call for signals about other units. A unit that is gone
    // counts as changed, so that readOrGrey gets to grey the button.
    if (!unitChanged() || !readOrGrey()) return;
    drawStars();
    drawPower();
    drawPieces();
    drawProperties(false);
}

bool UpStar::unitChanged() {
    if (args.kind == UpStarKind::Hero) {
        const auto hero = state::hero().getHero(args.id);
        return !hero || drawn.renew(*hero);
    }
    const auto carrier = state::carrier().getCarrierInfo(args.id);
    return !carrier || drawn.renew(*carrier);
}

bool UpStar::readOrGrey() {
    if (readUnit()) return true;
    // A unit that its manager no longer holds: nothing to raise.
    gray(root->child("img_bg/btn_up"), true, {.touch = false});
    return false;
}

// On a missing hero or carrier it returns before writing, so unit keeps its last values.
bool UpStar::readUnit() {
    if (args.kind == UpStarKind::Hero) {
        const auto hero = state::hero().getHero(args.id);
        if (!hero) return false;
        // A hero without a star stands at the first.
        const int star = std::max(hero->star(), 1);
        const auto mercenary = csv<MercenaryRow>(hero->mercenary_id());
        const int type = mercenary ? mercenary->hero_type() : 0;
        const auto now = csv<MercenaryStarRow>(type, star);
        const auto next = csv<MercenaryStarRow>(type, nextKey(star));
        unit.star = star;
        unit.power_now = hero->attrs().power();
        // The next star's row names the piece. When there is none, the present row still supplies
        // the piece to show, and the need is 0.
        const auto piece_row = next ? next : now;
        unit.piece_id = piece_row ? piece_row->piece_id() : 0;
        unit.need_exp = next ? next->need_exp() : 0;
        unit.growth_now = growthOf(mercenary, star);
        if (star < kTopStar && next) {
            unit.growth_next = growthOf(mercenary, nextKey(star));
            if (hero->has_next_star_attrs()) unit.power_next = hero->next_star_attrs().power();
        }
        unit.attrs_now = attributesOf(hero->attrs());
        if (hero->has_next_star_attrs()) unit.attrs_next = attributesOf(hero->next_star_attrs());
        return true;
    }
    const auto carrier = state::carrier().getCarrierInfo(args.id);
    if (!carrier) return false;
    const auto now = csv<CarrierRow>(carrier->carrier_id(), carrier->star(), carrier->quality());
    // The next row keeps the quality and moves only the star.
    const auto next = csv<CarrierRow>(carrier->carrier_id(), nextKey(carrier->star()), carrier->quality());
    unit.star = carrier->star();
    unit.power_now = carrier->total_attrs().power();
    const auto piece_row = next ? next : now;
    unit.piece_id = piece_row ? piece_row->piece_id() : 0;
    unit.need_exp = next ? next->need_exp() : 0;
    unit.growth_now = growthOf(now);
    if (carrier->star() < kTopStar && next) {
        unit.growth_next = growthOf(next);
        if (carrier->has_next_star_total_attrs()) unit.power_next = carrier->next_star_total_attrs().power();
    }
    unit.attrs_now = attributesOf(carrier->total_attrs());
    if (carrier->has_next_star_total_attrs()) unit.attrs_next = attributesOf(carrier->next_star_total_attrs());
    return true;
}

// Meant to run once, from the constructor: for a hero, a second call would shift the icon another
// 8 points and lay a second frame on it.
void UpStar::drawIcon() {
    const auto icon = root->child<Image>("img_bg/img_icon");
    if (args.kind == UpStarKind::Hero) {
        const auto hero = state::hero().getHero(args.id);
        icon->texture("#ui/public/rank_icon_bg.png");
        icon->py(icon->py() + 8);
        icon->scaleY(1.3);
        const auto frame = helper::logic::createQualityBg(hero->quality());
        // Undoes the icon's vertical stretch of 1.3 for what is laid on it, so the frame and the
        // head keep their shape.
        frame->scaleY(1 / 1.3);
        helper::layout::addChildCenter(icon, frame);
        const auto head = make<Image>();
        head->texture(helper::logic::getHeroPath(hero->mercenary_id()));
        helper::layout::addChildCenter(frame, head);
        return;
    }
    const auto carrier = state::carrier().getCarrierInfo(args.id);
    const auto row = csv<CarrierRow>(carrier->carrier_id(), carrier->star(), carrier->quality());
    if (row && !row->resource_name().empty()) {
        // The figure hangs on the icon's parent because the icon itself is hidden. With no row, no
        // resource name or no figure made, the icon stays visible instead.
        if (const auto figure = helper::armature::createByName(row->resource_name())) {
            figure->play("stand_090_01", true);
            figure->scale(0.6).pos(icon->pos() - Vec2(0, 50));
            icon->parent()->addChild(figure);
            icon->hide();
        }
    }
}

void UpStar::drawStars() {
    const auto panel = root->child("img_bg/panel_stars");
    // Collects only what is visible, in reading order: at two stars that is two stars, the arrow
    // and three stars; at five, just the five.
    std::vector<Ref<Node>> row;
    for (int i = 1; i <= kTopStar; ++i) {
        const auto star = panel->child("star" + std::to_string(i));
        star->visible(i <= unit.star);
        if (i <= unit.star) row.push_back(star);
    }
    const bool more = unit.star < kTopStar;
    panel->child("star_arrow")->visible(more);
    if (more) row.push_back(panel->child("star_arrow"));
    for (int i = 1; i <= kTopStar; ++i) {
        const auto star = panel->child("nstar" + std::to_string(i));
        star->visible(more && i <= std::min(kTopStar, unit.star + 1));
        if (star->visible()) row.push_back(star);
    }
    if (!ISLEFT()) std::ranges::reverse(row);
    // One row, 3 points apart, across the middle of the panel.
    constexpr double kGap = 3;
    // Starting one gap short makes n nodes count n - 1 gaps: three nodes 20 wide take 66. In a
    // panel 100 wide the first edge is at 17 and the centres fall at 27, 50 and 73.
    double width = -kGap;
    for (const auto& node : row) width += node->size().width * node->scale() + kGap;
    double x = (panel->size().width - width) / 2;
    for (const auto& node : row) {
        const double own = node->size().width * node->scale();
        node->pos(x + own / 2, panel->size().height / 2);
        x += own + kGap;
    }
}

void UpStar::drawPower() {
    const auto bg = root->child("img_bg/power_bg");
    bg->child<Text>("atlas_now")->text(number(unit.power_now));
    const bool more = unit.star < kTopStar && unit.power_next;
    bg->child("atlas_arrow")->visible(more);
    bg->child("atlas_next")->visible(more);
    if (!more) return;
    bg->child<Text>("atlas_next")->text(number(*unit.power_next));
    // Now, arrow, next, 5 points apart, from where the first stands; the other way round, ending where the last
    // stands, in the right-to-left edition.
    constexpr double kPowerGap = 5;
    std::vector<Ref<Node>> row{bg->child("atlas_now"), bg->child("atlas_arrow"), bg->child("atlas_next")};
    if (ISLEFT()) return helper::layout::link(helper::layout::LinkMode::First, 0, kPowerGap, row);
    // Read once, before the first layout moves the nodes; a later reading would take the place
    // they were moved to, and the row could drift.
    if (!power_end) power_end = row.back()->box().right();
    std::ranges::reverse(row);
    helper::layout::link(helper::layout::LinkMode::Right, bg->size().width - *power_end, kPowerGap, row);
}

void UpStar::drawPieces() {
    const auto bg = root->child("img_bg");
    if (unit.piece_id > 0) {
        helper::component::createItemImg(unit.piece_id, {.image = bg->child<Image>("img_piece")})->scale(0.6);
    }
    const auto bar = bg->child<Bar>("progress");
    const auto text = bg->child<Text>("label_percent");
    const auto button = bg->child("btn_up");
    if (unit.star >= kTopStar) {
        bar->percent(100);
        text->setRich("<j>" + LANG("STAR_FULL"));
        gray(button, true, {.touch = false});
        return;
    }
    const auto held = state::item().getItemNum(unit.piece_id);
    // 30 held of 40 needed fills 75 percent; more than enough stops at 100, though the text gives
    // the true count. Below the top star the button takes touches whatever the count.
    bar->percent(unit.need_exp > 0 ? std::min(100.0, 100.0 * static_cast<double>(held) / unit.need_exp) : 0);
    text->text(std::to_string(held) + "/" + std::to_string(unit.need_exp));
    gray(button, false, {.touch = true});
}

void UpStar::drawProperties(bool pop_in) {
    const auto list = root->child<ListView>("img_bg/listview");
    list->removeAllItems();
    int lines = 0;
    const auto add = [&](const std::string& name, double now, std::optional<double> after) {
        const auto line = list->pushItem<Node>();
        line->child("bg")->visible(++lines % 2 == 0);
        line->child<Text>("label_name")->text(LANG(name));
        line->child<Text>("label_now")->text(number(now));
        line->child<Text>("label_next")
            ->setRich(after ? number(now) + "<g>+" + number(*after - now) : LANG("STAR_FULL"));
        if (!pop_in) return;
        line->scale(0);
        // The first line waits 0.2 seconds and each next one 0.05 more.
        line->run(act::sequence({act::delay(0.15 + 0.05 * lines), act::scaleTo(0.1, 1)}));
    };
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        // Growth of 0 gets no line, while the attributes below are listed even at 0.
        if (unit.growth_now[i] == 0) continue;
        std::optional<double> after;
        if (unit.growth_next) after = (*unit.growth_next)[i];
        add(std::string("GROWTH_") + kNames[i], unit.growth_now[i], after);
    }
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        std::optional<double> after;
        if (unit.attrs_next) after = (*unit.attrs_next)[i];
        add(kNames[i], unit.attrs_now[i], after);
    }
    helper::component::arrowBelowListView(list);
}

void UpStar::onBtnUp(Ref<Widget> button) {
    star_up.send(PROTO<Base_pb::Int64ID>(args.id), {}, button);
}

void UpStar::onStarUpResp(const Reply& reply) {
    helper::music::playSound("star_up");
    helper::pop::success(SuccesWord::STAR_UP);
    if (args.kind == UpStarKind::Carrier) {
        state::carrier().updateCarrierList(RESP<LogicMsg_pb::CarrierInfo>(reply.body));
    } else {
        // The push of the hero usually comes first; the reply is merged all the same.
        LogicMsg_pb::MercenaryInfoList changed;
        *changed.add_list() = RESP<LogicMsg_pb::MercenaryInfo>(reply.body);
        state::hero().changeHeroList(changed);
    }
    // Copied out first, as removing the pop-up may destroy it along with args. The callback runs
    // last, after the reply has gone to the manager and the pop-up has left the scene.
    const auto on_star_up = args.on_star_up;
    const auto id = args.id;
    removeFromParent();
    if (on_star_up) on_star_up(id);
}

}  // namespace korvane
