/*
 * Fills a pop-up with one hero's figure, power line, name plate, stars and a text sheet of
 * attributes and growth. `subjectOf` first gathers the data into one `Subject`, from the table row
 * alone in preview and from the hero's record otherwise. The constructor then draws everything
 * from that `Subject`, leaving out in preview what only a record can give. Two delayed steps
 * finish the work after the constructor has returned: one shows the sheet, the other makes the
 * figure.
 */
#include "app/module/hero/HeroPropertyLayer.h"

#include <map>

#include "app/comm/HeroGrowth.h"
#include "app/component/PropertyView.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/csv/rows/ArmatureRow.h"
#include "app/csv/rows/MercenaryRow.h"
#include "app/csv/rows/MercenaryStarRow.h"
#include "app/face/Click.h"
#include "app/face/Layouts.h"
#include "app/global/HeroManager.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/ArmatureHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/LogicHelper.h"
#include "engine/action/Actions.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

constexpr double kFigureScale = 0.9;
constexpr double kFigureFade = 0.2;
/// The attributes show just after the pop-up's pop, and the figure a few frames later, so that neither is stretched in
/// every frame of the pop nor both come in the same frame.
constexpr double kSheetDelay = 0.22;
constexpr double kFigureDelay = 0.3;
constexpr double kPowerGap = 2;
constexpr double kEdgeSpace = 5;
constexpr double kLineSize = 20;
constexpr int kStars = 5;

/// Each hero type's figure stands a little differently in the frame.
Vec2 figureOffset(int hero_type) {
    static const std::map<int, Vec2> kOffsets{{1001, {0, 0}},  {1101, {-6, 0}}, {1201, {4, 0}}, {1301, {0, -4}},
                                              {1401, {-4, 0}}, {1501, {6, -2}}, {1601, {0, 0}}, {1701, {-2, -6}}};
    // Type 1201 is moved by {4, 0}, for example; a type that is not in the table gets a default
    // `Vec2`.
    const auto found = kOffsets.find(hero_type);
    return found == kOffsets.end() ? Vec2{} : found->second;
}

// An empty `row` means that the hero or his table row was not found, and the constructor stops on
// it. The defaults are what a preview works with: quality 0, star 1 and no level.
struct Subject {
    MercenaryRow row;
    int quality = 0;
    int star = 1;
    std::optional<int> level;
    int exp = 0;
    int next_exp = 0;
    LogicMsg_pb::BattleAttributes attrs;
};

// `unit.id` is read in two ways: in preview it is a key of the mercenary table, otherwise the id
// of a hero, who may be another player's when `unit.other` says so.
Subject subjectOf(const UnitView& unit) {
    Subject subject;
    if (unit.preview) {
        subject.row = csv<MercenaryRow>(unit.id);
        if (!subject.row) return subject;
        auto& attrs = subject.attrs;
        attrs.set_phy_atk(subject.row->phy_atk());
        attrs.set_phy_def(subject.row->phy_def());
        attrs.set_eng_atk(subject.row->eng_atk());
        attrs.set_eng_def(subject.row->eng_def());
        attrs.set_max_hp(subject.row->max_hp());
        attrs.set_crit(subject.row->crit());
        attrs.set_anti_crit(subject.row->anti_crit());
        // Power is not among the values copied from the table, which is why the constructor hides
        // the power number in preview.
        return subject;
    }
    const auto hero = state::hero().getHero(unit.id, unit.other);
    if (!hero) return subject;
    subject.row = csv<MercenaryRow>(hero->mercenary_id());
    subject.quality = hero->quality();
    subject.star = hero->star();
    subject.level = hero->level();
    subject.exp = hero->exp();
    subject.next_exp = hero->next_exp();
    subject.attrs = hero->attrs();
    return subject;
}

}  // namespace

// The close button and the pop are set up before the subject is looked up, so a hero who cannot be
// found still leaves a pop-up that the player can close.
HeroPropertyLayer::HeroPropertyLayer(HeroPropertyArgs args) : PopupLayer({.closable = true}) {
    name("HeroPropertyLayer");
    const auto root = Layouts::loadJson(*this, "HeroProperty.csb");
    const auto panel = root->child("img_bg");
    panel->child<Widget>("btn_close")->onTouch(ClickServices::commCloseHandler(this));
    helper::action::scalePop(panel);
    const auto subject = subjectOf(args.unit);
    if (!subject.row) return;
    const auto& row = subject.row;
    const bool preview = args.unit.preview;

    // The figure comes once the sheet has grown into place, as it fades in anyway.
    const auto place = panel->child("panel_half/panel_pos");
    // The lambda runs after the constructor has returned, when `subject` no longer exists, so it
    // takes its own copies of the picture name and the type. If the place has gone or the picture
    // has no armature configuration, no figure is made.
    perform(
        [place, pic = row->pic(), type = row->hero_type()] {
            if (!place || !helper::armature::getConfig(pic)) return;
            const auto home = place->pos();
            if (const auto figure = helper::armature::createHalf(pic, place)) {
                figure->scale(kFigureScale).pos(home + figureOffset(type));
                figure->opacity(0).run(act::fadeIn(kFigureFade));
            }
        },
        kFigureDelay);

    const auto power = panel->child("panel_power");
    const auto type = power->child<Image>("img_type");
    type->texture(fmt::format("#ui/font/tag_{}.png", row->attack_type() == 1 ? "phy" : "eng"));
    const auto character = power->child<Image>("img_char");
    character->texture("#ui/font/" + row->characteristic());
    const auto label = power->child("power_pre");
    const auto number = power->child<Text>("atlas_power");
    if (preview) {
        label->hide();
        number->hide();
        // With label and number hidden, only the two tags are linked, so that they are centred
        // without a hole between them.
        helper::layout::link(helper::layout::LinkMode::Center, 0, kPowerGap, {type, character});
    } else {
        number->text(fmt::format("{:.0f}", subject.attrs.power()));
        std::vector<Ref<Node>> line{type, label, number, character};
        if (!ISLEFT()) std::swap(line[1], line[2]);
        helper::layout::link(helper::layout::LinkMode::Center, 0, kPowerGap, line);
    }

    const auto plate = panel->child<Image>("img_name");
    plate->texture(fmt::format("icon/quality/hero_quality_bg_{}.png", subject.quality));
    helper::logic::setQualityName(panel->child<Text>("img_name/label_name"), row->name(), subject.quality,
                                  {.level = subject.level});
    for (int star = 1; star <= kStars; ++star) {
        const auto picture = panel->child<Image>(fmt::format("panel_star/star{}", star));
        // With star 3, pictures 1 to 3 get the hex star while 4 and 5 keep the layout's picture. A
        // preview leaves all five as the layout has them.
        if (!preview && star <= subject.star) picture->texture("#ui/public/hex_star.png");
    }

    const auto sheet = PropertyView::replace(panel->child("panel_detail"));
    sheet->arrow_below = true;
    sheet->pushSpace(kEdgeSpace).pushText(LANG("HERO_DESC"), {.marker = true}).pushText(row->desc());
    if (!preview) {
        sheet->pushSpace().pushText(LANG("HERO_LEVEL_EXP"), {.marker = true});
        // Outside a preview `subjectOf` has set the level whenever it found a row, so the fallback
        // of 0 is there only to unwrap the optional.
        sheet->pushText({fmt::format("<w>{} : <g>{} <w>({}/{})", LANG("LEVEL"), subject.level.value_or(0), subject.exp,
                                     subject.next_exp),
                         kLineSize});
    }
    const auto& attrs = subject.attrs;
    // Adds one line to the sheet, with a cell for each key and value given. The format arrives as
    // a parameter, which fmt cannot check at compile time, hence `fmt::runtime`; its first
    // placeholder takes the translated key and its second the value.
    const auto pair = [&sheet](std::string_view format, std::vector<std::pair<std::string, int>> values) {
        std::vector<RowCell> cells;
        for (const auto& [key, value] : values) {
            cells.push_back({fmt::format(fmt::runtime(format), LANG(key), value), kLineSize, 0.5});
        }
        sheet->pushSubText(cells);
    };
    sheet->pushSpace().pushText(LANG("BASE_ATTRS"), {.marker = true});
    pair("<j>{} : <g>{}", {{"PHY_ATK", attrs.phy_atk()}, {"PHY_DEF", attrs.phy_def()}});
    pair("<j>{} : <g>{}", {{"ENG_ATK", attrs.eng_atk()}, {"ENG_DEF", attrs.eng_def()}});
    pair("<j>{} : <g>{}", {{"MAX_HP", attrs.max_hp()}, {"CRIT", attrs.crit()}});
    pair("<j>{} : <g>{}", {{"ANTI_CRIT", attrs.anti_crit()}});

    // The values are read by index, so the order that `heroGrowth` gives must stay in step with
    // the keys below: physical attack and defence, energy attack and defence, hit points, crit,
    // anti-crit. A preview asks for the growth at star 1.
    const auto growth = HeroGrowth::heroGrowth(row, subject.star);
    sheet->pushSpace().pushText(LANG("GROWTH"), {.marker = true});
    pair("<r>{} : <g>{}", {{"GROWTH_PHY_ATK", growth[0]}, {"GROWTH_PHY_DEF", growth[1]}});
    pair("<r>{} : <g>{}", {{"GROWTH_ENG_ATK", growth[2]}, {"GROWTH_ENG_DEF", growth[3]}});
    pair("<r>{} : <g>{}", {{"GROWTH_MAX_HP", growth[4]}, {"GROWTH_CRIT", growth[5]}});
    pair("<r>{} : <g>{}", {{"GROWTH_ANTI_CRIT", growth[6]}});
    sheet->pushSpace(kEdgeSpace);
    // Made now, for a frame of the pop has room for that, but shown once the pop is over.
    sheet->hide();
    perform([sheet] { sheet->show(); }, kSheetDelay);
}

}  // namespace korvane
