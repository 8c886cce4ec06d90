/*
 * Lists the skills of one hero or one carrier and raises them singly or in a batch. Opening it
 * fixes which skills are listed and their order; later changes of the subject, the items or the
 * player only refresh levels and whether each can rise. Every raise goes through
 * `onBtnSkillLevelUp`, and its reply returns with the skill and level noted when it was sent. In a
 * batch, that reply schedules the search for the next skill, so requests follow one another until
 * none is ready, one fails or the player steps in.
 */
#include "app/module/hero/HeroSkill.h"

#include <algorithm>

#include "app/comm/Bounds.h"
#include "app/comm/Quality.h"
#include "app/comm/SkillLevels.h"
#include "app/config/Colors.h"
#include "app/config/Config.h"
#include "app/config/Lang.h"
#include "app/csv/rows/CarrierRow.h"
#include "app/csv/rows/MercenaryRow.h"
#include "app/csv/rows/PassiveRow.h"
#include "app/csv/rows/PotentialRow.h"
#include "app/csv/rows/SkillRow.h"
#include "app/face/Click.h"
#include "app/face/FeatureGates.h"
#include "app/face/Layouts.h"
#include "app/global/CarrierManager.h"
#include "app/global/CommManager.h"
#include "app/global/HeroManager.h"
#include "app/global/ItemManager.h"
#include "app/global/PlayerManager.h"
#include "app/global/SceneMemory.h"
#include "app/helper/ui/ActionHelper.h"
#include "app/helper/ui/ComponentHelper.h"
#include "app/helper/ui/LayoutHelper.h"
#include "app/helper/ui/ListHelper.h"
#include "app/helper/ui/LogicEffects.h"
#include "app/helper/ui/PopHelper.h"
#include "app/helper/ui/Shortcuts.h"
#include "app/hints/guide/GuideManager.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/logic/Arsenal.pb.h"
#include "app/protobuf/logic/Hero.pb.h"
#include "engine/action/Actions.h"
#include "engine/widget/Image.h"
#include "engine/widget/Text.h"

namespace korvane {
namespace {

using SkillLevels::Verdict;

constexpr int kHeroSkillColumns = 10;
constexpr int kCarrierPassives = 8;
constexpr double kClickGuard = 0.5;
constexpr double kBatchStep = 0.5;
constexpr double kScrollSeconds = 0.05;
constexpr double kCellFirstDelay = 0.1;
constexpr double kCellStep = 0.05;
constexpr double kCellGrow = 0.08;
constexpr double kCellFromScale = 0.9;
constexpr double kGuideDelay = 0.3;
constexpr int kRibbonType = 15;
constexpr int kGuideSkill = 111;
constexpr int kBatchVip = 4;
/// A layer's number is its id's last three digits.
constexpr int kLayersPerHero = 1000;

}  // namespace

// `level_up` picks its command from `args.is_hero`, and members are initialised in the order of
// their declaration, so `args` must be declared before it. Any failed request ends a running
// batch. The button's first title is kept so that `stopAutoUpgrade` can put it back.
HeroSkill::HeroSkill(HeroSkillArgs given)
    : PopupLayer({.closable = true}),
      args(std::move(given)),
      level_up(this, args.is_hero ? GameCmd_pb::HERO_SKILL_LEVEL_UP : GameCmd_pb::CARRIER_SKILL_LEVEL_UP,
               &HeroSkill::onSkillLevelUpResp) {
    name("HeroSkill");
    level_up.onFailure([this](RequestEnd, const Sent&) { stopAutoUpgrade(); });
    root = Layouts::loadJson(*this, "HeroSkill.csb");
    const auto panel = root->child("img_bg");
    panel->child<Text>("label_title")->text(LANG("HERO_SKILL_TITLE", {{"name", subjectName()}}));
    panel->child<Widget>("btn_close")->onTouch(ClickServices::commClickHandler(this, &HeroSkill::onBtnClose));
    btn_auto = panel->child<Button>("btn_auto");
    auto_title = btn_auto->title();
    btn_auto->onTouch(ClickServices::commClickHandler(this, &HeroSkill::onBtnBatchUpgrade));
    btn_auto->visible(!args.other);
    initSkillPanel();
    if (state::guide().checkGuide(kGuideSkill) == kGuideSkill) {
        perform(
            [this] {
                // By 0.3 s the first cell has finished its entrance, which takes 0.1 s of delay
                // and 0.08 s of growth, so the guide marks the control at its full size.
                if (const auto first = list->cellAt(0)) guideCheck(first->child("img_upgrade"));
            },
            kGuideDelay);
    }
}

// Gives the level now recorded for each skill id, ordered by id. The map is empty when the subject
// cannot be found, and if an id came twice the later value would stand.
std::map<int, int> HeroSkill::levels() const {
    std::map<int, int> result;
    const auto add = [&result](const auto& array) {
        for (const auto& skill : array) result[skill.id()] = skill.value();
    };
    if (args.is_hero) {
        if (const auto hero = state::hero().getHero(args.id, args.other)) add(hero->skills().array());
    } else {
        if (const auto carrier = state::carrier().getCarrierInfo(args.id, args.other)) {
            add(carrier->skills().array());
        }
    }
    return result;
}

std::string HeroSkill::subjectName() const {
    if (args.is_hero) {
        const auto hero = state::hero().getHero(args.id, args.other);
        const auto row = hero ? csv<MercenaryRow>(hero->mercenary_id()) : MercenaryRow();
        return row ? row->name() : std::string();
    }
    const auto carrier = state::carrier().getCarrierInfo(args.id, args.other);
    const auto row =
        carrier ? csv<CarrierRow>(carrier->carrier_id(), carrier->star(), carrier->quality()) : CarrierRow();
    return row ? row->name() : std::string();
}

int HeroSkill::subjectLevel() const {
    if (args.is_hero) {
        const auto hero = state::hero().getHero(args.id, args.other);
        return hero ? hero->level() : 0;
    }
    const auto carrier = state::carrier().getCarrierInfo(args.id, args.other);
    return carrier ? carrier->level() : 0;
}

int HeroSkill::subjectStar() const {
    if (args.is_hero) {
        const auto hero = state::hero().getHero(args.id, args.other);
        return hero ? hero->star() : 0;
    }
    const auto carrier = state::carrier().getCarrierInfo(args.id, args.other);
    return carrier ? carrier->star() : 0;
}

// Builds `skill_items`, the fixed set behind the list. Table columns give each skill its position,
// and the subject's record gives the levels. A hero lists only skills in his record, while a
// carrier also lists passives of its row that it does not have yet. The two quality and layer maps
// filled on the way serve the hints of locked skills.
void HeroSkill::initSkillPanel() {
    std::map<int, int> positions;
    const auto now = levels();
    if (args.is_hero) {
        const auto hero = state::hero().getHero(args.id, args.other);
        const auto row = hero ? csv<MercenaryRow>(hero->mercenary_id()) : MercenaryRow();
        if (row) {
            for (int column = 1; column <= kHeroSkillColumns; ++column) {
                const auto cell = row->cell("talent_skill{}", column);
                // Columns are filled from the first one on, so the first empty cell ends the
                // reading; anything after a gap is ignored.
                if (!cell) break;
                positions[cell.integer()] = column;
            }
            for (const auto& potential : csvAll<PotentialRow>()) {
                if (potential->hero_type() == row->hero_type() && potential->passive_id() > 0) {
                    passive_quality[potential->passive_id()] = potential->quality();
                    notePassiveLayer(potential);
                }
            }
        }
        for (const auto& [id, level] : now) {
            // Looked up at level 1, so that a skill recorded at level 0 still finds its row and is
            // listed as locked.
            if (!SkillLevels::levelRow(id, 1)) continue;
            skill_items.push_back({id, level, static_cast<bool>(csv<SkillRow>(id, 1))});
        }
    } else {
        const auto carrier = state::carrier().getCarrierInfo(args.id, args.other);
        const auto row =
            carrier ? csv<CarrierRow>(carrier->carrier_id(), carrier->star(), carrier->quality()) : CarrierRow();
        if (row) {
            for (int column = 1; column <= kCarrierPassives; ++column) {
                const auto cell = row->cell("passive_skill{}", column);
                if (!cell) break;
                positions[cell.integer()] = column;
                if (const auto quality = row->cell("passive{}_quality", column)) {
                    passive_quality[cell.integer()] = quality.integer();
                }
            }
        }
        for (const auto& [id, level] : now) {
            if (!SkillLevels::levelRow(id, level)) continue;
            skill_items.push_back({id, level, static_cast<bool>(csv<SkillRow>(id, std::max(1, level)))});
        }
        for (const auto& [id, position] : positions) {
            // What the record already holds was added above; skipping it here keeps a skill from
            // being listed twice. The rest enter at level 0, which `setSkillInfo` draws with a
            // lock.
            if (now.contains(id) || !csv<PassiveRow>(id, 1)) continue;
            skill_items.push_back({id, 0, false});
        }
    }
    for (auto& skill : skill_items) {
        const auto found = positions.find(skill.skill_id);
        // A skill without a column gets 0 and so comes before those with columns, which count from
        // 1, within its own group.
        skill.position = found == positions.end() ? 0 : found->second;
        skill.can_upgrade = checkCanUpgrade(skill);
    }
    // Active skills come first, then passives, each group by position: a passive at 2, an active
    // at 3 and a passive at 0 become active 3, passive 0, passive 2. The sort is stable, so equal
    // positions keep the order in which they were added.
    std::ranges::stable_sort(skill_items, [](const Cell& a, const Cell& b) {
        if (a.active != b.active) return a.active;
        return a.position < b.position;
    });

    const auto placeholder = root->child<ScrollView>("img_bg/listview");
    const auto model = root->child<Widget>("img_bg/skill_template");
    list = Cells::inPlaceOf(placeholder, model, [this](Widget& cell, const Cell& skill, int place) {
        setSkillInfo(cell, skill);
        enterCell(cell, place);
    });
    list->columns(2);
    // A cell's level is the subject's record; its price and whether it can rise are also what the player holds, the
    // items and the currencies of the player's record.
    Changed& subject = args.is_hero ? state::hero().changed : state::carrier().changed;
    // The list asks `rows()` for its content, and the three sources named here are those whose
    // changes can alter a cell.
    list->records({subject, state::item().changed, state::player().changed}, [this] { return rows(); });
    helper::component::arrowListView(list);
}

void HeroSkill::notePassiveLayer(const PotentialRow& potential) {
    // A layer that raises no quality names the passive first; where every layer that opens it also raises the
    // quality, that layer is the one to reach.
    const PassiveLayer layer{potential->potential_id() % kLayersPerHero, potential->is_quality_up() != 0};
    // `try_emplace` leaves an entry that is already there untouched, so among layers of the same
    // kind the first in the table stays. Only a held layer that raises the quality gives way, and
    // only to one that does not. An id ending in 005 gives layer 5.
    const auto [held, added] = passive_layer.try_emplace(potential->passive_id(), layer);
    if (!added && held->second.raises_quality && !layer.raises_quality) held->second = layer;
}

void HeroSkill::enterCell(Node& cell, int place) {
    // Set by a task with no delay, which runs once the first cells have been made. Cells made or
    // drawn again later, by scrolling or by a change of records, then appear at once instead of
    // fading in anew.
    if (cells_entered) return;
    // The first cells made come in one after another, each growing a little as it fades in.
    if (!entrance.active()) entrance = runtime().scheduler.after(this, 0, [this] { cells_entered = true; });
    cell.opacity(0).scale(kCellFromScale);
    // The cell at place 4 waits 0.1 + 4 * 0.05 = 0.3 s and then takes 0.08 s to reach full size
    // and opacity.
    cell.run(act::sequence({act::delay(kCellFirstDelay + kCellStep * place),
                            act::spawn({act::scaleTo(kCellGrow, 1), act::fadeIn(kCellGrow)})}));
}

// Another player's skills never count as ready. Otherwise only the verdict Ready does, judged by
// the subject's present level and star, the top player level and the items held.
bool HeroSkill::checkCanUpgrade(const Cell& skill) const {
    if (args.other) return false;
    const auto check = SkillLevels::checkLevelUp(
        skill.skill_id, skill.level, {.is_hero = args.is_hero, .level = subjectLevel(), .star = subjectStar()},
        SkillLevels::topPlayerLevel(), state::item().holdings());
    return check.verdict == Verdict::Ready;
}

// Works on a copy of the fixed set, with the levels of the moment put in. Order and membership do
// not change, so places stay put while a batch runs; a skill that the record does not hold keeps
// the level it was listed with.
std::vector<HeroSkill::Cell> HeroSkill::rows() const {
    const auto now = levels();
    auto cells = skill_items;
    for (auto& skill : cells) {
        if (const auto found = now.find(skill.skill_id); found != now.end()) skill.level = found->second;
        skill.can_upgrade = checkCanUpgrade(skill);
    }
    return cells;
}

// Draws one cell from nothing but its record and the present verdict. It may run many times on the
// same widget, so whatever an earlier drawing could have left has to be reset or set both ways.
void HeroSkill::setSkillInfo(Widget& cell, const Cell& skill) {
    // Tables are read from level 1 up, so a locked skill at level 0 is described by the row of
    // level 1.
    const int shown_level = std::max(1, skill.level);
    const auto row = SkillLevels::levelRow(skill.skill_id, shown_level);
    const auto upgrade = cell.child<Widget>("img_upgrade");
    const auto price = cell.child<Text>("label_price");
    const auto coin = cell.child<Image>("img_coin");
    const auto hint = cell.child<Text>("label_hint");
    const auto desc = cell.child<Text>("label_desc");
    const auto name = cell.child<Text>("label_name");
    const auto icon = cell.child<Image>("img_icon_bg/img_icon");
    // Ribbon, lock and touch handler belong to particular states. Without this clearing, a second
    // drawing would add another ribbon, and a skill opened since would keep its lock and its
    // message.
    cell.removeChild("ribbon");
    cell.removeChild("img_icon_bg/lock");
    cell.onTouch(nullptr).touchable(false);
    hint->text("");
    if (!row) {
        helper::pop::message("Skill config not exists!");  // not a resource
        return;
    }
    const auto check = SkillLevels::checkLevelUp(
        skill.skill_id, skill.level, {.is_hero = args.is_hero, .level = subjectLevel(), .star = subjectStar()},
        SkillLevels::topPlayerLevel(), state::item().holdings());
    const auto next = SkillLevels::levelRow(skill.skill_id, shown_level + 1);
    const std::string key = args.is_hero ? "HERO_SKILL_DESC" : "CARRIER_SKILL_DESC";
    const auto des = row.cell("des").text();
    // A locked skill shows NONE as its present effect and level 1 as the next. A full one, or one
    // with no following row, shows its own text alone. A skill at level 3 shows the texts of 3 and
    // 4.
    if (skill.level == 0) {
        desc->setRich(LANG(key, {{"cur_desc", LANG("NONE")}, {"next_desc", des}}));
    } else if (check.verdict == Verdict::Full || !next) {
        desc->setRich(des);
    } else {
        desc->setRich(LANG(key, {{"cur_desc", des}, {"next_desc", next.cell("des").text()}}));
    }
    if (!skill.active && row.cell("type").integerOr(0) == kRibbonType) {
        const auto ribbon = make<Image>("#ui/public/pay_double.png");
        ribbon->name("ribbon").scale(-1, 1).anchor({0, 1}).pos(cell.size().width, cell.size().height);
        const auto words = make<Text>();
        words->fontSize(16).text(LANG("SKILL_YUANHU")).pos(ribbon->size().width / 2, ribbon->size().height / 2);
        // The ribbon is mirrored and its children with it; mirroring the words a second time makes
        // them readable again.
        words->scale(-1, 1);
        ribbon->addChild(words);
        cell.addChild(ribbon);
    }
    icon->texture("icon/skill/" + row.cell("icon").text() + ".png");
    gray(icon, skill.level == 0);
    bubble(icon, {.text = des});
    name->setRich(fmt::format("<o>{} <g>Lv.{}", row.cell("name").text(), skill.level));
    const auto cost = check.cost;
    coin->texture(cost.icon_path).scale(cost.icon_scale);

    // Price, coin and upgrade control go together: they mean something only for a skill that is
    // open, can still rise and belongs to the player.
    const bool hide_controls = skill.level == 0 || check.verdict == Verdict::Full || args.other;
    upgrade->visible(!hide_controls);
    price->visible(!hide_controls);
    coin->visible(!hide_controls);
    if (skill.level == 0) {
        // The quality that opens the passive is named only if the table gave one; otherwise the
        // hint stays empty and the lock alone marks the skill.
        if (const auto quality = passive_quality.find(skill.skill_id); quality != passive_quality.end()) {
            const auto tag = std::string(helper::logic::getQualityRichTag(quality->second));
            hint->setRich(LANG(args.is_hero ? "HERO_PASSIVE_OPEN_DESC" : "CARRIER_PASSIVE_OPEN_DESC",
                               {{"tag", tag}, {"name", LANG(fmt::format("QUALITY_NAME_{}", quality->second))}}));
        }
        const auto lock = make<Image>("#ui/public/skill_lock.png");
        lock->name("lock").scale(0.5).pos(icon->parent()->size().width - 10, 10);
        icon->parent()->addChild(lock);
        tellWhereItOpens(cell, skill.skill_id);
        return;
    }
    if (check.verdict == Verdict::Full) {
        hint->setRich("<g>" + LANG(args.is_hero ? "SKILL_LEVEL_FULL" : "CARRIER_SKILL_LEVEL_FULL"));
        return;
    }
    if (args.other) return;
    price->text(std::to_string(cost.cost_num)).color(cost.is_enough ? kWhite : COLOR_RED);
    // Only a level or star that is too low gets words here. Any other verdict leaves the hint as
    // cleared above, and a cost that cannot be met shows in the red price.
    if (check.verdict == Verdict::LevelLow) {
        hint->setRich(
            LANG(args.is_hero ? "SKILL_NEED_HERO_LEVEL" : "CARRIER_NEED_CARRIER_LEVEL", {{"level", check.needed}}));
    } else if (check.verdict == Verdict::StarLow) {
        hint->setRich(LANG("CARRIER_NEED_CARRIER_STAR", {{"num", check.needed}}));
    }
    const bool enough = check.verdict == Verdict::Ready;
    // A greyed control still sends: the server's refusal leads the player on.
    gray(upgrade, !enough, {.touch = true});
    // The handler outlives this call, so it captures the plain id and not the `skill` reference;
    // the level is looked up when the tap comes.
    const int id = skill.skill_id;
    upgrade->onTouch(
        ClickServices::commClickHandler(this, [this, id] { onBtnSkillLevelUp(id, false); }, {.protect = kClickGuard}));
}

// Lets a tap on a locked hero passive name the potential layer that opens it. For a carrier, or a
// passive with no known layer, the cell keeps the cleared touch state that `setSkillInfo` gave it.
void HeroSkill::tellWhereItOpens(Widget& cell, int skill_id) {
    const auto layer = passive_layer.find(skill_id);
    if (!args.is_hero || layer == passive_layer.end()) return;
    const std::string text = LANG("SKILL_BREAK_POTENTIAL", {{"num", layer->second.number}});
    cell.onTouch(ClickServices::tintClickHandler(this, [text] { helper::pop::message(text); }));
}

void HeroSkill::onEnter() {
    PopupLayer::onEnter();
    helper::action::scalePop(root->child("img_bg"));
    auto& memory = state::comm().memory<SceneMemory>();
    // Both flags are raised whichever kind of subject is shown, and `onExit` lowers both, so the
    // two methods have to stay matched.
    memory.hero.is_skill_updating = true;
    memory.carrier.is_skill_updating = true;
}

void HeroSkill::onExit() {
    auto& memory = state::comm().memory<SceneMemory>();
    memory.hero.is_skill_updating = false;
    memory.carrier.is_skill_updating = false;
    PopupLayer::onExit();
}

// A tap by the player ends a running batch first, whereas the batch's own calls pass `from_batch`
// and keep it going.
void HeroSkill::onBtnSkillLevelUp(int skill_id, bool from_batch) {
    if (!from_batch) stopAutoUpgrade();
    // The request keeps the skill that it really carries: a tap while one is on its way sends nothing, and does not
    // move the gain onto its own skill.
    const auto shown = list->find([skill_id](const Cell& skill) { return skill.skill_id == skill_id; });
    // The level is noted before the raise, because by the time the reply is handled the record may
    // already hold the new one. A skill that is not on the list is noted at level 0.
    const Sent sent{skill_id, shown ? list->record(*shown).level : 0};
    if (args.is_hero) {
        LogicMsg_pb::MercenarySkillLevelUpReq request;
        request.set_id_mercenary(args.id);
        request.set_skill_id(skill_id);
        level_up.send(request, sent);
    } else {
        level_up.send(PROTO<Base_pb::Int64IDValue>(args.id, skill_id), sent);
    }
    if (state::guide().checkGuide(kGuideSkill) == kGuideSkill) {
        // Once the guided upgrade has been tapped, the guide moves on to the close button.
        perform([this] { guideCheck(root->child("img_bg/btn_close")); }, kGuideDelay);
    }
}

void HeroSkill::onSkillLevelUpResp(const Reply& reply, const Sent& sent) {
    // The hero's new levels came with the push that the hero manager merged; the carrier's come with the reply.
    if (!args.is_hero) {
        // The carrier is updated before the next batch step is scheduled, so that `findToUpgrade`
        // judges the new levels.
        state::carrier().updateCarrierList(RESP<LogicMsg_pb::CarrierInfo>(reply.body));
    }
    popGain(sent.skill_id, sent.level);
    // This is what keeps a batch running: each good reply books the next search half a second
    // later, which leaves time to see the gain.
    if (is_in_auto) perform(handler(this, &HeroSkill::findToUpgrade), kBatchStep);
}

// Plays the shine and the gain text on the raised skill. The row is that of the level after
// `old_level`, taken from what was sent and not from the list, which may have been refreshed
// already. If the skill has no cell at the moment or no such row exists, nothing is shown.
void HeroSkill::popGain(int skill_id, int old_level) {
    const auto place = list->find([skill_id](const Cell& skill) { return skill.skill_id == skill_id; });
    if (!place) return;
    const auto cell = list->cellAt(*place);
    const auto row = SkillLevels::levelRow(skill_id, nextOf(old_level));
    if (!cell || !row) return;
    const auto frame = cell->child("img_icon_bg");
    helper::component::addPassingAnimation(frame, "potential_cost", "a shine passes over the raised skill's frame once",
                                           100);
    helper::logic::popSkillUp(frame, row.cell("update").text());
}

// The same button starts and stops the batch; the VIP gate is asked before either.
void HeroSkill::onBtnBatchUpgrade() {
    if (!FeatureGates::isVIPOpen(GameConfig::VIP::SKILL_BATCH, "HERO_SKILL_BATCH_UP_VIP")) return;
    if (is_in_auto) return stopAutoUpgrade();
    is_in_auto = true;
    btn_auto->title(LANG("HERO_SKILL_BATCH_UP_STOP"));
    findToUpgrade();
}

void HeroSkill::findToUpgrade() {
    // The batch may have been stopped during the wait between two steps, and the booked call still
    // arrives, so the flag is checked again.
    if (!is_in_auto) return;
    // The search starts from the top every time, so the first ready skill is raised again and
    // again until it is no longer ready, and only then does the next one get its turn.
    const auto place = list->find([](const Cell& skill) { return skill.can_upgrade; });
    if (!place) return stopAutoUpgrade();
    // Scrolling comes first because `popGain` can show the gain only on a cell that the list has
    // made.
    list->scrollToPlace(*place, kScrollSeconds);
    onBtnSkillLevelUp(list->record(*place).skill_id, true);
}

// Also called when no batch runs, where it merely sets the usual title again. A request already on
// its way is not recalled; its reply still shows the gain but books no further step.
void HeroSkill::stopAutoUpgrade() {
    is_in_auto = false;
    btn_auto->title(auto_title);
}

void HeroSkill::guideCheck(Ref<Node> target) {
    // Targets are looked up by name or place and may be missing, in which case no mask is made.
    if (target) state::guide().makeMask(*this, target);
}

void HeroSkill::onBtnClose() {
    // Taken out of `args` before the removal, which may destroy this pop-up; the callback then
    // runs with the pop-up already gone from the scene.
    const auto on_close = args.on_close;
    removeFromParent();
    if (on_close) on_close();
}

}  // namespace korvane
