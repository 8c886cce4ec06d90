/*
 * Builds and runs the star-up tab of one gun. The constructor loads the layout, draws everything
 * once and then follows two managers: a weapon change leads to redraw, which rereads the rows and
 * draws all, while an item change refreshes just the piece counts. The two rows, for the present
 * star and the next, feed the bar and the value lines, so they are reread before a full draw. A
 * press on the button goes through onBtnUp to send, sometimes after a question; the reply is
 * written to the weapon manager, and the new picture comes from there.
 */
#include "app/module/gun/GunUpstar.h"

#include <array>

#include "app/comm/GunGrowth.h"
#include "app/config/Config.h"
#include "app/config/GameConfig.h"
#include "app/config/Lang.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/face/PopupLayer.h"
#include "app/face/Router.h"
#include "app/global/CommManager.h"
#include "app/global/ItemManager.h"
#include "app/global/WeaponManager.h"
#include "app/helper/links/ResourceWaysPopup.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/Bubble.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/helper/ui/ListHelper.h"
#include "app/helper/ui/LogicEffects.h"
#include "app/helper/ui/LogicHelper.h"
#include "app/helper/ui/MusicHelper.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/helper/ui/StarGlow.h"
#include "app/hints/guide/GuideManager.h"
#include "app/module/gun/GunUpstarDetail.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/GameError.pb.h"
#include "engine/action/Actions.h"
#include "engine/widget/Bar.h"
#include "engine/widget/Image.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

namespace act = engine::act;

constexpr int kStepStrongGuns = 134;
constexpr int kHintsPerLogin = 3;
constexpr double kHintWidth = 360;
constexpr auto kFullStar = "#ui/public/hex_star.png";
constexpr auto kEmptyStar = "#ui/public/equip_star_bg_2.png";
constexpr std::array kSegmentStars{"star_golden.png", "star_diamond.png", "star_silver.png", "star_bronze.png",
                                   "star_iron.png"};

// The fields base and growth are column names in the gun's row. The field name is a language key,
// used alone for the total and behind GROWTH_ or BASE_ for the other two lines.
struct Attribute {
    const char* name;
    const char* base;
    const char* growth;
};
constexpr std::array kAttributes{
    Attribute{"PHY_ATK", "phy_atk", "growth_p_atk"},
    Attribute{"PHY_DEF", "phy_def", "growth_phy_def"},
    Attribute{"ENG_ATK", "eng_atk", "growth_e_atk"},
    Attribute{"ENG_DEF", "eng_def", "growth_eng_def"},
    Attribute{"MAX_HP", "hp", "growth_hp"},
    Attribute{"CRIT", "crit", "growth_crit"},
    Attribute{"ANTI_CRIT", "anti_crit", "growth_anti_crit"},
};

std::string oneDecimal(double value) {
    return fmt::format("{:.1f}", value);
}

}  // namespace

GunUpstar::GunUpstar(Record<LogicMsg_pb::GunInfo> record)
    : gun(std::move(record)), now_star(gun->star()), star_up(this, GameCmd_pb::GUN_STAR_UP, &GunUpstar::onStarUpResp) {
    name("GunUpstar");
    readRows();
    root = Layouts::loadJson("GunUpstar.csb");
    size(root->size());
    anchor(0.5, 0.5);
    addChild(root);
    star_up.onFailure([this](RequestEnd end) { onStarUpFailure(end); });
    // drawValues clones this panel as the first item each time it refills the list, so the
    // original is taken out of the layout and held by the member.
    star_model = root->child("panel_star");
    star_model->removeFromParent();
    root->child("panel_nodes/node_template")->hide();
    root->child("listview").as<ListView>()->itemModel(root->child("listview/panel_template"));

    root->child("panel_nodes/img_indicate/label")->run(act::bob(0.3, {0, 5}));
    const auto icon = root->child<Image>("left_bg/img_icon");
    if (csv_row) icon->texture("icon/gun/" + csv_row->icon() + ".png");
    // Brings the icon to 300 wide whatever its picture: 600 wide gives a scale of 0.5. The lower
    // bound of 1 keeps an empty picture from dividing by zero.
    icon->scale(300 / std::max(1.0, icon->size().width)).rotation(-15);
    icon->run(act::bob(1, {0, -5}));
    root->child<Widget>("btn_up")->onTouch(ClickServices::commClickHandler(this, [this](Ref<Widget>) { onBtnUp(); }));
    root->child<Widget>("img_question")->onTouch(ClickServices::commClickHandler(this, [this](Ref<Widget>) {
        openDetail();
    }));
    drawAll(false, true);
    // Records the state just drawn, so that the first signal from the weapon manager redraws only
    // if a write has changed the gun since.
    drawn.renew(*gun);
    follow(state::weapon().changed, this, &GunUpstar::redraw);
    follow(state::item().changed, this, &GunUpstar::drawPieces);
}

void GunUpstar::onEnter() {
    if (state::guide().checkGuide(kStepStrongGuns) == kStepStrongGuns) {
        state::guide().makeMask(*this, root->child("btn_up"), {.delay = 0.1, .is_last = true});
    }
}

// A hint from drawBar stays up for three seconds; when the tab is left sooner, it is taken down
// here.
void GunUpstar::onExit() {
    helper::pop::hideBubble();
}

// Either row may be missing. Without the next one, barRow falls back on the present star's row and
// onBtnUp does nothing; without the present one, drawValues stops after the stars.
void GunUpstar::readRows() {
    csv_row = csv<GunRow>(gun->gun_id(), gun->star());
    next_csv = csv<GunRow>(gun->gun_id(), nextKey(gun->star()));
}

std::string GunUpstar::segmentStar(const LogicMsg_pb::GunInfo& gun, int k) {
    if (k <= 0) return {};
    // The bar's row: the next star's, or the last one's at five stars.
    auto bar = csv<GunRow>(gun.gun_id(), nextKey(gun.star()));
    if (!bar) bar = csv<GunRow>(gun.gun_id(), gun.star());
    const int segments = bar ? std::max(1, bar->segments()) : 1;
    // Counts from the end. With three segments, segment 3 has place 1 and takes the golden star,
    // and segment 1 has place 3 and takes the silver one. With seven, segment 1 has place 7, past
    // the list, and falls back on the golden star.
    const int place = segments + 1 - k;
    const char* picture =
        place >= 1 && place <= std::ssize(kSegmentStars) ? kSegmentStars[place - 1] : kSegmentStars[0];
    return std::string("#ui/gun/") + picture;
}

// drawBar has to follow drawPieces: both set the marker's visibility, and at full stars drawBar
// hides the marker that drawPieces may just have shown.
void GunUpstar::drawAll(bool star_risen, bool pop_in) {
    drawBigStars(star_risen);
    root->child<Text>("left_bg/power_bg/atlas_now")->text(std::to_string(gun->power()));
    drawPieces();
    drawBar();
    drawValues(pop_in);
}

void GunUpstar::drawBigStars(bool star_risen) {
    const auto row = root->child("left_bg/listview_star");
    // The rising effect plays on the five stars already in the row, so it needs them from an
    // earlier draw. Otherwise, or when no star was gained, the row is rebuilt.
    if (star_risen && row->children().size() == GunUtil::ui_star_max) {
        return helper::logic::starUpEffect(row->children(), gun->star(), helper::logic::StarOwner::Gun,
                                           root->child("left_bg"));
    }
    row->removeAllChildren();
    const double step = row->size().width / GunUtil::ui_star_max;
    for (int i = 1; i <= GunUtil::ui_star_max; ++i) {
        std::string picture = i <= gun->star() ? kFullStar : kEmptyStar;
        // A star partly filled shows as its segment: at two stars with segment 1 reached, two are
        // full, the third takes the picture of segment 1 and the rest are empty.
        if (gun->segment() > 0 && i == nextKey(gun->star())) picture = getSegStar(gun->segment());
        const auto star = row->add<Image>();
        star->texture(picture);
        const int place = GunUtil::ui_star_max + 1 - i;
        star->pos(step * ((ISLEFT() ? i : place) - 0.5), row->size().height / 2);
    }
    helper::action::glowFiveStars(row->children(), gun->star());
}

void GunUpstar::drawSmallStars(Node& panel) const {
    const int star = gun->star();
    const bool segmented = gun->segment() > 0;
    for (int i = 1; i <= GunUtil::ui_star_max; ++i) {
        const auto current = panel.child<Image>("star" + std::to_string(i));
        current->visible(i <= star + (segmented ? 1 : 0));
        current->texture(kFullStar);
        const auto next = panel.child<Image>("nstar" + std::to_string(i));
        // The target side shows one star more than the gun has, the last with the previewed
        // segment's picture while there is a preview. At five stars the text replaces this side.
        next->visible(star < GunUtil::ui_star_max && i <= star + 1);
        next->texture(next_segment && i == star + 1 ? getSegStar(*next_segment) : kFullStar);
    }
    if (segmented) panel.child<Image>("star1")->texture(getSegStar(gun->segment()));
    panel.child("star_arrow")->visible(star < GunUtil::ui_star_max);
    const auto full = panel.child<Text>("label_next");
    full->visible(star >= GunUtil::ui_star_max);
    full->text(LANG("STAR_FULL"));
}

// Also runs alone when the bag changes. onBtnUp decides by the two counts stored here, so they are
// refreshed together with the labels. Without a row the piece id is 0 and its picture is left as
// it was.
void GunUpstar::drawPieces() {
    const auto bar = barRow();
    const auto marker = root->child("panel_nodes/img_indicate");
    marker->child<Text>("label")->text(std::to_string(gun->star_exp()));
    marker->visible(gun->star_exp() > 0);
    const int piece = bar ? bar->piece_id() : 0;
    item_num = state::item().getItemNum(piece);
    comm_num = state::item().getItemNum(GameConfig::COMM_GUN_PIECE_ID);
    root->child<Text>("label_item_num")->text("x" + std::to_string(item_num));
    root->child<Text>("label_comm_num")->text("x" + std::to_string(comm_num));
    if (piece > 0) helper::component::createItemImg(piece, {.image = root->child<Image>("img_piece")})->scale(0.6);
    helper::component::createItemImg(GameConfig::COMM_GUN_PIECE_ID, {.image = root->child<Image>("img_comm")})
        ->scale(0.6);
}

void GunUpstar::drawBar() {
    const auto panel = root->child("panel_nodes");
    const auto bar_row = barRow();
    for (const auto& node : panel->children()) {
        if (node->name().starts_with("segment_")) node->removeFromParent();
    }
    if (!bar_row) return;
    const int segments = std::max(1, bar_row->segments());
    const int size = GunGrowth::segmentSize(bar_row);
    const bool top = gun->star() >= GunUtil::ui_star_max;
    const double width = panel->size().width;
    const auto model = panel->child<Widget>("node_template");
    for (int k = 1; k <= segments; ++k) {
        const auto node = clone(model);
        node->name("segment_" + std::to_string(k)).show();
        panel->addChild(node);
        node->child<Text>("label")->text(std::to_string(k * size));
        node->child<Image>("star")->texture(getSegStar(k));
        // On a bar 500 wide with five segments, segment 2 stands at 200, or at 300 from the left
        // when mirrored.
        const double x = width * k / segments;
        node->pos(ISLEFT() ? x : width - x, panel->size().height / 2);
        if (top || k <= gun->segment()) continue;
        node->child("label")->color(COLOR_GRAY_BROWN);
        node->onTouch(ClickServices::commClickHandler(this, [this, k](Ref<Widget>) { preview(k); }));
        // At most one hint per tab, over the first segment still ahead. The shared counter goes up
        // even past the limit, but the bubble shows only for the first three counts. A star of one
        // segment uses up no count.
        if (hint_showed || segments <= 1) continue;
        hint_showed = true;
        auto& hints = state::comm().memory<GunMemory>().segment_hints;
        ++hints;
        if (hints <= kHintsPerLogin) {
            const auto where = node->toWorld({node->size().width / 2, node->size().height});
            helper::pop::showBubble(where, {.text = LANG("GUN_SEGMENT_HINT"), .width = kHintWidth});
            perform([] { helper::pop::hideBubble(); }, 3);
        }
    }
    const auto progress = panel->child<Bar>("progress");
    const auto marker = panel->child("img_indicate");
    const auto button = root->child("btn_up");
    if (top) {
        progress->percent(100);
        marker->hide();
        gray(button, true, {.touch = false});
        return;
    }
    // With 20 of 80 in, the bar stands at 25 percent and the marker a quarter of the way along, or
    // at three quarters when mirrored. A row that asks for nothing gives an empty bar.
    const double share = bar_row->need_exp() > 0 ? static_cast<double>(gun->star_exp()) / bar_row->need_exp() : 0;
    progress->percent(100 * std::min(1.0, share));
    marker->px(ISLEFT() ? width * share : width * (1 - share));
    gray(button, false, {.touch = true});
}

void GunUpstar::drawValues(bool pop_in) {
    const auto list = root->child<ListView>("listview");
    list->removeAllItems();
    const auto stars = clone(Ref<Node>(star_model));
    stars->show();
    drawSmallStars(*stars);
    list->pushItem(stars);
    if (!csv_row) return;
    const GunUtil::Segments segments{.reached = gun->segment(), .preview = next_segment, .next_row = next_csv};
    int lines = 0;
    const auto add_line = [&](const std::string& name, double now, std::optional<double> after) {
        const auto line = list->pushItem<Node>();
        line->child("bg")->visible(++lines % 2 == 0);
        line->child<Text>("label_name")->text(LANG(name));
        const auto label_now = line->child<Text>("label_now");
        label_now->text(oneDecimal(now));
        // Rolls only from a value shown before, so nothing rolls on the first draw, nor between
        // 10.01 and 10.04, which both read 10.0. The entry is overwritten after this check;
        // earlier, the two would always be equal.
        const auto shown = property_values.find(name);
        if (shown != property_values.end() && oneDecimal(shown->second) != oneDecimal(now)) {
            helper::action::rollNum(label_now, shown->second, now,
                                    {.seconds = 1, .pop = helper::action::leadingSide(), .decimals = 1});
        }
        property_values[name] = now;
        line->child<Text>("label_next")
            ->setRich(after ? oneDecimal(now) + "<g>+" + oneDecimal(*after - now) : LANG("STAR_FULL"));
        if (pop_in) {
            line->scale(0);
            // The stars are item 1, so the first value line starts after 0.1 seconds and each
            // further one 0.05 later.
            line->run(act::sequence({act::delay(0.05 * list->itemCount()), act::scaleTo(0.1, 1)}));
        }
    };
    std::array<std::optional<GunUtil::SegValue>, kAttributes.size()> growth;
    std::array<std::optional<GunUtil::SegValue>, kAttributes.size()> base;
    for (std::size_t i = 0; i < kAttributes.size(); ++i) {
        growth[i] = GunUtil::segValue(csv_row, kAttributes[i].growth, segments);
        base[i] = GunUtil::segValue(csv_row, kAttributes[i].base, segments);
    }
    for (std::size_t i = 0; i < kAttributes.size(); ++i) {
        if (growth[i]) add_line(std::string("GROWTH_") + kAttributes[i].name, growth[i]->current, growth[i]->next);
    }
    for (std::size_t i = 0; i < kAttributes.size(); ++i) {
        if (base[i]) add_line(std::string("BASE_") + kAttributes[i].name, base[i]->current, base[i]->next);
    }
    const int enhance = gun->enhance();
    for (std::size_t i = 0; i < kAttributes.size(); ++i) {
        if (!base[i]) continue;
        const double growth_now = growth[i] ? growth[i]->current : 0;
        // Base 100 and growth 5 at enhancement 10 make 150; with 120 and 6 after the step the
        // total is 180, and the line shows +30. An attribute without a base gets no total, and a
        // missing growth counts as 0.
        const double now = base[i]->current + growth_now * enhance;
        std::optional<double> after;
        if (base[i]->next) {
            const double growth_after = growth[i] && growth[i]->next ? *growth[i]->next : 0;
            after = *base[i]->next + growth_after * enhance;
        }
        add_line(kAttributes[i].name, now, after);
    }
    helper::component::arrowListView(list);
}

// The choice lasts until redraw clears it after a change to the gun. The bar is not drawn again,
// since nothing on it depends on the preview.
void GunUpstar::preview(int segment) {
    next_segment = segment;
    drawBigStars(false);
    drawValues(false);
}

void GunUpstar::onBtnUp() {
    const auto bar = barRow();
    if (!next_csv || !bar) return;
    // The question comes only when none of the gun's own pieces are held. It names the smaller of
    // the stock and what is left to fill: with 80 needed and 30 in, 70 common pieces give 50, and
    // 20 give 20. With neither kind held the request still goes out, and onStarUpFailure answers a
    // refusal.
    if (item_num == 0 && comm_num > 0) {
        const auto needed = std::max<std::int64_t>(0, std::int64_t{next_csv->need_exp()} - gun->star_exp());
        helper::pop::alert(LANG("GUN_USE_COMM_PIECE", {{"num", std::min(comm_num, needed)}}),
                           {.handler = handler(this, &GunUpstar::send)}, {});
        return;
    }
    send();
}

void GunUpstar::send() {
    star_up.send(PROTO<Base_pb::Int64ID>(gun->id()), {}, root->child<Widget>("btn_up"));
}

void GunUpstar::onStarUpResp(const LogicMsg_pb::GunInfo& reply) {
    helper::music::playSound("star_up");
    helper::pop::success(SuccesWord::STAR_UP);
    // The tab follows the manager: it is drawn as the gun is written, by its push or by this reply.
    state::weapon().updateData(reply);
}

void GunUpstar::redraw() {
    // Other guns' changes signal here too; an unchanged record ends the call and keeps the
    // preview.
    if (!drawn.renew(*gun)) return;
    // Compared before now_star is overwritten. Segments gained within a star leave it equal, so
    // they redraw without the rising effect.
    const bool risen = gun->star() != now_star;
    now_star = gun->star();
    // What was previewed is reached or passed now, or belongs to a star gone by.
    next_segment.reset();
    readRows();
    drawAll(risen, false);
}

void GunUpstar::onStarUpFailure(RequestEnd end) {
    if (end != RequestEnd::Refused || star_up.error() != GameError_pb::ERROR_ITEM_NOT_ENOUGH || !next_csv) return;
    const auto scene = director().scene();
    if (scene && scene->child(ResourceWaysPopup::kOfShortage)) return;
    const int piece = next_csv->piece_id();
    // 80 needed with 30 held makes 50; the floor of 1 below keeps the link from asking for nothing
    // or less. When the pop-up closes, the counts are drawn again.
    const auto missing = next_csv->need_exp() - state::item().getItemNum(piece);
    helper::logic::showItemLink(piece, {.needed = static_cast<int>(std::max<std::int64_t>(1, missing)),
                                        .on_close = handler(this, &GunUpstar::drawPieces)});
}

void GunUpstar::openDetail() {
    Router::openPopup<GunUpstarDetail>(gun);
}

}  // namespace korvane
