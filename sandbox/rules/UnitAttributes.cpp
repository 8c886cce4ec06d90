// The attributes and power of heroes, guns, carriers and pets, reckoned anew from their tables whenever a role
// changes, and the role's power from its campaign line-up.

#include "app/comm/EquipRules.h"
#include "app/comm/GunGrowth.h"
#include "app/comm/PotentialUtil.h"
#include "app/comm/TalentAnalyseHelper.h"
#include "app/csv/rows/BattleEffectivenessRow.h"
#include "app/csv/rows/CarrierExpRow.h"
#include "app/csv/rows/CarrierRow.h"
#include "app/csv/rows/EquipRow.h"
#include "app/csv/rows/GunRemodelRow.h"
#include "app/csv/rows/GunRow.h"
#include "app/csv/rows/ItemRow.h"
#include "app/csv/rows/MedalRow.h"
#include "app/csv/rows/MedalUpgradeRow.h"
#include "app/csv/rows/MercenaryExpRow.h"
#include "app/csv/rows/MercenaryRow.h"
#include "app/csv/rows/MercenaryStarRow.h"
#include "app/csv/rows/MonsterRow.h"
#include "app/csv/rows/PetExpRow.h"
#include "app/csv/rows/PetRow.h"
#include "app/csv/rows/PotentialNodeRow.h"
#include "app/csv/rows/PotentialRow.h"
#include "sandbox/core/Rules.h"
#include "sandbox/rules/Units.h"

namespace sandbox {
namespace {

// A pet's next quality is looked up this far above its present one: from 20 the row for 30 is
// read.
constexpr int kQualityStep = 10;

/// The basic attributes, in the order of `AttributeTypes`, and the columns that tables keep them in.
constexpr std::size_t kAttributeCount = 7;
using Columns = std::array<std::string_view, kAttributeCount>;
// Indexed by type less `ATTR_PHY_ATK`, like every column list below. 100 points of attack weigh
// 200, and so do 1000 hit points.
constexpr std::array<double, kAttributeCount> kPowerWeights{2, 2, 2, 2, 0.2, 1, 1};
// Heroes, carriers and pets all take their base from a monster row, through these columns.
constexpr Columns kMonsterBase{"p_attack", "p_def", "e_attack", "e_def", "hp", "crit", "anti_crit"};

// Added once for each level above the first.
constexpr Columns kHeroGrowth{"growth_phy_atk", "growth_phy_def", "growth_eng_atk",  "growth_eng_def",
                              "growth_max_hp",  "growth_crit",    "growth_anti_crit"};

// What a star adds for each level above the first, on top of the hero's own growth.
constexpr Columns kStarGrowth{"growth_p_atk",  "growth_p_def", "growth_e_atk",    "growth_e_def",
                              "growth_max_hp", "growth_crit",  "growth_anti_crit"};

// What a star adds once, whatever the level.
constexpr Columns kStarExtra{"extra_p_atk",  "extra_p_def", "extra_e_atk",    "extra_e_def",
                             "extra_max_hp", "extra_crit",  "extra_anti_crit"};

constexpr Columns kTitleBonus{"phy_atk", "phy_def", "eng_atk", "eng_def", "max_hp", "crit", "anti_crit"};
// Read through `segValue`, not `Attributes::add`, because a gun's values also depend on its
// segment.
constexpr Columns kGunBase{"phy_atk", "phy_def", "eng_atk", "eng_def", "hp", "crit", "anti_crit"};

// Counted once for each point of the gun's enhancement, not for a level.
constexpr Columns kGunGrowth{"growth_p_atk", "growth_phy_def", "growth_e_atk",    "growth_eng_def",
                             "growth_hp",    "growth_crit",    "growth_anti_crit"};

// Shared by carriers and pets, and multiplied by the full level.
constexpr Columns kCompanionGrowth{"growth_p_atk", "growth_p_def", "growth_e_atk",    "growth_e_def",
                                   "growth_hp",    "growth_crit",  "growth_anti_crit"};

/// A sum of basic attributes.
class Attributes {
public:
    /// A column that the table lacks counts as 0.
    Attributes& add(const Row& row, const Columns& columns, double factor = 1) {
        // The place in `columns` decides which attribute a cell feeds, so a column list in another
        // order would mix up the sums without any error.
        for (std::size_t i = 0; i < kAttributeCount; ++i) {
            if (const auto cell = row.cell(columns[i])) values[i] += cell.number() * factor;
        }
        return *this;
    }

    /// A type beyond the basic ones adds nothing.
    Attributes& add(int type, double value) {
        // The range is checked first because `at` throws for a type outside it. Callers can thus
        // pass whatever type a table cell holds.
        if (type >= ATTR_PHY_ATK && type <= ATTR_ANTI_CRIT) at(type) += value;
        return *this;
    }

    /// Raises each attribute by its own share, in percent.
    Attributes& raise(const Attributes& percents) {
        // A share of 20 multiplies by 1.2. Each call works on the present values, so two calls
        // compound, and whatever is added afterwards is not raised.
        for (std::size_t i = 0; i < kAttributeCount; ++i) values[i] *= 1 + percents.values[i] / 100;
        return *this;
    }

    Attributes& add(const Attributes& other) {
        for (std::size_t i = 0; i < kAttributeCount; ++i) values[i] += other.values[i];
        return *this;
    }

    /// Attributes beyond the basic ones are left out.
    Attributes& add(const AttributeAddList& bonuses) {
        for (const auto& bonus : bonuses.list()) {
            if (bonus.type() >= ATTR_PHY_ATK && bonus.type() <= ATTR_ANTI_CRIT) at(bonus.type()) += bonus.value();
        }
        return *this;
    }

    // Attributes are rounded one by one, but the power is summed from the unrounded values and
    // rounded at the end. With 10.4 of physical attack and 10.4 of physical defence the block
    // shows 10 and 10, while the power is 41.6, rounded to 42, and not 40.
    BattleAttributes block() {
        BattleAttributes block;
        block.set_phy_atk(whole(ATTR_PHY_ATK));
        block.set_phy_def(whole(ATTR_PHY_DEF));
        block.set_eng_atk(whole(ATTR_ENG_ATK));
        block.set_eng_def(whole(ATTR_ENG_DEF));
        block.set_max_hp(whole(ATTR_MAX_HP));
        block.set_crit(whole(ATTR_CRIT));
        block.set_anti_crit(whole(ATTR_ANTI_CRIT));
        double power = 0;
        for (int type = ATTR_PHY_ATK; type <= ATTR_ANTI_CRIT; ++type) power += powerOf(type, at(type));
        block.set_power(std::round(power));
        return block;
    }

    AttributeAddList list() {
        AttributeAddList list;
        for (int type = ATTR_PHY_ATK; type <= ATTR_ANTI_CRIT; ++type) {
            // The test is on the unrounded sum, so 0.3 still gets an entry, with the value 0.
            if (at(type) == 0) continue;
            auto& entry = *list.add_list();
            entry.set_type(type);
            entry.set_value(whole(type));
        }
        return list;
    }

private:
    double& at(int type) { return values.at(type - ATTR_PHY_ATK); }
    // Halves round away from zero, so 2.5 becomes 3.
    int whole(int type) { return static_cast<int>(std::lround(at(type))); }

    std::array<double, kAttributeCount> values{};
};

/// A gun has every remodel position that its kind has a row for, from 0 up to the first caps.
void openRemodel(GunInfo& gun) {
    // Positions count from 1 and are kept at the index one lower. The first position without a row
    // ends the loop, so the rows of a gun must be numbered without gaps.
    for (int position = 1; const auto row = csv<GunRemodelRow>(gun.gun_id(), position); ++position) {
        // Positions that the gun has already keep their values and caps. With two present and four
        // in the table, the third and fourth are added. Values and caps grow together, so the size
        // of one list speaks for both.
        if (gun.mod_values_size() >= position) continue;
        auto& values = *gun.add_mod_values();
        auto& limits = *gun.add_mod_limits();
        for (int i = 0; i < std::ssize(row->attr_type()); ++i) {
            values.add_array(0);
            limits.add_array(korvane::GunGrowth::capAfter(row, i, 0));
        }
    }
    while (gun.mod_limit_ups().array_size() < gun.mod_values_size()) gun.mutable_mod_limit_ups()->add_array(0);
}

/// A gun's values come a share of the way towards the next star's with each segment of pieces put in.
Attributes gunAttributes(const GunInfo& gun, const GunRow& row, int segment) {
    // The row is passed in, so that the same gun can be reckoned at its present star and at the
    // next. Enhancement and remodel values come from the gun in both cases.
    Attributes sum;
    const korvane::GunUtil::Segments segments{.reached = segment};
    for (int type = ATTR_PHY_ATK; type <= ATTR_ANTI_CRIT; ++type) {
        const auto index = static_cast<std::size_t>(type - ATTR_PHY_ATK);
        const auto base = korvane::GunUtil::segValue(row, kGunBase[index], segments);
        const auto growth = korvane::GunUtil::segValue(row, kGunGrowth[index], segments);
        // A column without a value counts as 0. A base of 100 with a growth of 5 at enhancement 15
        // gives 100 + 5 * 15 = 175.
        sum.add(type, (base ? base->current : 0) + (growth ? growth->current : 0) * gun.enhance());
    }
    for (int position = 1; position <= gun.mod_values_size(); ++position) {
        const auto remodel = csv<GunRemodelRow>(gun.gun_id(), position);
        if (!remodel) continue;
        const auto types = remodel->attr_type();
        const auto& values = gun.mod_values(position - 1).array();
        // The values were laid out when the position was opened, so their number may differ from
        // the row's types now; the shorter of the two sets the end.
        for (int i = 0; i < std::min<int>(std::ssize(types), values.size()); ++i) sum.add(types[i], values[i]);
    }
    return sum;
}

// Must run before the heroes are refreshed, since they add up the `total_attrs` that are written
// here.
void refreshGun(GunInfo& gun) {
    openRemodel(gun);
    const auto row = csv<GunRow>(gun.gun_id(), gun.star());
    gun.set_gun_item_id(row->item_id());
    *gun.mutable_total_attrs() = gunAttributes(gun, row, gun.segment()).list();
    // The power is taken from the sum itself and not from the list above, whose entries are
    // already rounded.
    gun.set_power(static_cast<int>(gunAttributes(gun, row, gun.segment()).block().power()));
    // Cleared first, so that a gun at its last star does not keep the preview from the star
    // before. The preview counts no segments towards the star after.
    gun.clear_next_star_attrs();
    if (const auto next = csv<GunRow>(gun.gun_id(), gun.star() + 1)) {
        *gun.mutable_next_star_attrs() = gunAttributes(gun, next, 0).block();
    }
}

/// What the nodes of the potential tree add, and the breaks of its layers.
Attributes potentialOf(const MercenaryInfo& hero) {
    Attributes sum;
    for (const auto& layer : hero.potentials().list()) {
        const auto& nodes = layer.nodes().list();
        for (int i = 0; i < nodes.size(); ++i) {
            if (nodes[i].level() <= 0) continue;
            // The last entry of a layer stands for its break and takes its bonus from the layer's
            // own row. The others are nodes, whose bonus grows with their level. The order of the
            // list therefore matters.
            if (i == nodes.size() - 1) {
                if (const auto row = csv<PotentialRow>(layer.potential_id()))
                    sum.add(row->breach_attr_type(), row->breach_attr_value());
            } else if (const auto row = csv<PotentialNodeRow>(layer.potential_id(), nodes[i].node())) {
                sum.add(row->attr_type(),
                        PotentialUtil::caclValueGrow(row->attr_value(), row->attr_value_grow(), nodes[i].level()));
            }
        }
    }
    return sum;
}

/// The flat bonuses of medal levels and talents, and the shares of medal stars and talents, in percent.
std::pair<Attributes, Attributes> medalsAndTalentsOf(const MercenaryInfo& hero) {
    Attributes flat;
    Attributes percents;
    for (const auto& medal : hero.medals().list()) {
        const auto row = csv<MedalRow>(medal.item_id());
        // A medal that is not open gives neither its level bonus nor its star shares.
        if (!row || row->whether_open() <= 0) continue;
        if (const auto level = csv<MedalUpgradeRow>(row->medal_type(), medal.lv())) {
            for (int slot = 1; slot <= 4; ++slot)
                flat.add(level->cell("type_{}", slot).integer(), level->cell("value_{}", slot).integer());
        }
        // The table holds hundredths of a percent: 250 becomes 2.5 here, and `raise` makes that a
        // factor of 1.025. The talents' shares below are added as they come.
        if (row->star() > 0) percents.add(row->type_1(), row->per_1() / 100.0).add(row->type_2(), row->per_2() / 100.0);
    }
    for (const auto& total : TalentAnalyseHelper::HeroPropertyData(hero)) {
        flat.add(total.sub_type, total.value);
        percents.add(total.sub_type, total.per);
    }
    return {flat, percents};
}

/// The pieces worn, with what their slots add to their base attributes and their refined ones; the accessories; and
/// the suits. Shares are in percent.
std::pair<Attributes, Attributes> gearOf(const MercenaryInfo& hero) {
    Attributes flat;
    Attributes percents;
    for (const auto& worn : hero.equip_list().list()) {
        const auto row = csv<EquipRow>(worn.item_id());
        if (!row) continue;
        const int quality = csv<ItemRow>(worn.item_id())->quality();
        // The level is asked of the hero's slot and not of the piece, while the quality comes from
        // the piece's item row. Both feed the slot's bonus.
        const int level = EquipRules::slotLevel(hero, row->equip_pos());
        for (const auto& [type, value] : {std::pair(row->base_attr(), row->base_attr_value()),
                                          std::pair(row->base_attr_2(), row->base_attr_value_2())}) {
            flat.add(type, value + EquipRules::slotBonus(row->equip_pos(), level, type, quality));
        }
        flat.add(worn.equip_info().attrs());
    }
    for (const int accessory : {hero.equip_special_1(), hero.equip_special_2()}) {
        // An empty accessory place yields an empty row and is skipped, as is an id without a row.
        const auto row = accessory > 0 ? csv<EquipRow>(accessory) : EquipRow();
        if (!row) continue;
        // An accessory has up to four shares, in hundredths of a percent, and up to two flat
        // bonuses. A missing cell gives type 0 and value 0, which changes nothing.
        for (int k = 1; k <= 4; ++k) {
            percents.add(row->cell("special_type{}", k).integerOr(0),
                         row->cell("special_value{}", k).integerOr(0) / 100.0);
        }
        for (int k = 1; k <= 2; ++k) {
            flat.add(row->cell("special_absolute_type{}", k).integerOr(0),
                     row->cell("special_absolute_value{}", k).integerOr(0));
        }
    }
    // Reads the list that `refreshSuits` writes, so that must have run for the present gear;
    // otherwise the bonuses of the earlier suits would be counted.
    for (const auto& suit : hero.suit_list().array()) {
        for (const auto& bonus : EquipRules::suitBonuses(suit.id(), suit.value())) {
            flat.add(bonus.attribute, bonus.value);
            percents.add(bonus.attribute, bonus.percent / 100.0);
        }
    }
    return {flat, percents};
}

/// The suits of the pieces worn, with the members of each, and what they bring.
void refreshSuits(MercenaryInfo& hero) {
    // Counts the worn pieces of each suit. Pieces without a suit are left out, and the map puts
    // the suits in order of their ids.
    std::map<int, int> members;
    for (const auto& worn : hero.equip_list().list()) {
        if (const auto row = csv<EquipRow>(worn.item_id()); row && row->suit_id() > 0) ++members[row->suit_id()];
    }
    // Emptied before it is filled again, or each refresh would append the same suits once more.
    hero.clear_suit_list();
    Attributes flat;
    Attributes percents;
    for (const auto& [suit, count] : members) {
        *hero.mutable_suit_list()->add_array() = PROTO<Int32IDValue>(suit, count);
        for (const auto& bonus : EquipRules::suitBonuses(suit, count)) {
            flat.add(bonus.attribute, bonus.value);
            // Kept in the table's hundredths of a percent, unlike in `gearOf`. The list stores
            // whole numbers, so a share of 2.5 percent stays exact as 250.
            percents.add(bonus.attribute, bonus.percent);
        }
    }
    *hero.mutable_suit_adds() = flat.list();
    *hero.mutable_suit_adds_percent() = percents.list();
}

// The star's row is a parameter, so that the preview of the next star uses the same level, guns
// and gear as the present one.
BattleAttributes heroAttributes(Role& role, const MercenaryInfo& hero, const MercenaryStarRow& star) {
    const auto row = csv<MercenaryRow>(hero.mercenary_id());
    Attributes sum;
    sum.add(csv<MonsterRow>(row->monster_id()), kMonsterBase).add(star, kStarExtra);
    // A hero at level 1 has no growth yet. With a base of 100, a growth of 5 and a star growth of
    // 2, level 35 gives 100 + 34 * 7 = 338.
    sum.add(row, kHeroGrowth, hero.level() - 1).add(star, kStarGrowth, hero.level() - 1);
    for (const auto& gun : role.guns()) {
        // Only guns mounted on this hero count, with the attributes that `refreshGun` stored.
        if (gun.id_hero() == hero.id()) sum.add(gun.total_attrs());
    }
    if (const auto title = csv<BattleEffectivenessRow>(role.player().power_level())) sum.add(title, kTitleBonus);
    const auto [flat, percents] = medalsAndTalentsOf(hero);
    const auto [gear, gear_percents] = gearOf(hero);
    // All flat bonuses go in before the shares, so the shares raise them too. The two raises
    // multiply: 1000 with 10 percent from medals and talents and 20 percent from gear becomes
    // 1320, not 1300.
    return sum.add(potentialOf(hero)).add(flat).add(gear).raise(percents).raise(gear_percents).block();
}

void refreshHero(Role& role, MercenaryInfo& hero) {
    const auto row = csv<MercenaryRow>(hero.mercenary_id());
    hero.set_quality(row->quality());
    // At the last level there is no row for the next one, and 0 is stored instead of the
    // experience needed.
    hero.set_next_exp(csv<MercenaryExpRow>(hero.level() + 1) ? csv<MercenaryExpRow>(hero.level())->exp() : 0);
    // Comes before the attributes, which read the suit list through `gearOf`.
    refreshSuits(hero);
    *hero.mutable_attrs() = heroAttributes(role, hero, csv<MercenaryStarRow>(row->hero_type(), hero.star()));
    *hero.mutable_potential_adds() = potentialOf(hero).block();
    // At the last star no row follows, and the preview stays empty.
    hero.clear_next_star_attrs();
    if (const auto next = csv<MercenaryStarRow>(row->hero_type(), hero.star() + 1)) {
        *hero.mutable_next_star_attrs() = heroAttributes(role, hero, next);
    }
}

/// Of a carrier or a pet.
template <class UnitRow>
BattleAttributes companionAttributes(const UnitRow& row, int level) {
    // Growth counts the full level here, unlike a hero's: a base of 100 and a growth of 5 give 200
    // at level 20, and 105 at level 1.
    return Attributes().add(csv<MonsterRow>(row->monster_id()), kMonsterBase).add(row, kCompanionGrowth, level).block();
}

/// A carrier has its active skill from the start, and each passive one from the quality that opens it.
void giveCarrierSkills(CarrierInfo& carrier, const CarrierRow& row) {
    auto& skills = *carrier.mutable_skills()->mutable_array();
    // A skill that the carrier has already is left as it is, so a raised one is not set back to 1
    // and none is listed twice. An id of 0 gives nothing.
    const auto give = [&](int skill_id) {
        if (skill_id > 0 && !findBy(skills, &Int32IDValue::id, skill_id))
            *skills.Add() = PROTO<Int32IDValue>(skill_id, 1);
    };
    give(row->act_skill());
    // The first slot without a column ends the loop. Skills are added here but not taken away.
    for (int slot = 1; row->cell("passive_skill{}", slot); ++slot) {
        if (row->cell("passive{}_quality", slot).integer() <= carrier.quality())
            give(row->cell("passive_skill{}", slot).integer());
    }
}

/// The share of a carrier's attributes that the line-up gets.
void feedBack(CarrierInfo& carrier, int percent) {
    // Reads the total attributes, so it must follow their assignment. A percent of 20 gives a part
    // of 0.2, and the shares are not rounded to whole numbers.
    const auto& total = carrier.total_attrs();
    auto& share = *carrier.mutable_team_percent_attrs();
    const double part = percent / 100.0;
    share.set_power(static_cast<float>(total.power() * part));
    share.set_phy_atk(static_cast<float>(total.phy_atk() * part));
    share.set_phy_def(static_cast<float>(total.phy_def() * part));
    share.set_eng_atk(static_cast<float>(total.eng_atk() * part));
    share.set_eng_def(static_cast<float>(total.eng_def() * part));
    share.set_max_hp(static_cast<float>(total.max_hp() * part));
    share.set_crit(static_cast<float>(total.crit() * part));
    share.set_anti_crit(static_cast<float>(total.anti_crit() * part));
    carrier.set_team_percent(percent);
}

void refreshCarrier(CarrierInfo& carrier) {
    // The quality stays the carrier's own, and only the star varies, for the present values and
    // for the preview.
    const auto rowAt = [&](int star) { return csv<CarrierRow>(carrier.carrier_id(), star, carrier.quality()); };
    giveCarrierSkills(carrier, rowAt(carrier.star()));
    const auto level = csv<CarrierExpRow>(carrier.level());
    // The present level's row decides here, whereas heroes and pets look for the row of the next
    // level.
    carrier.set_next_exp(level ? level->exp() : 0);
    *carrier.mutable_total_attrs() = companionAttributes(rowAt(carrier.star()), carrier.level());
    // Without passive additions a carrier's own attributes are its total, whose power the line-ups' fills compare.
    *carrier.mutable_attrs() = carrier.total_attrs();
    feedBack(carrier, rowAt(carrier.star())->team_percent());
    // Values below 1 are lifted to 1, and higher ones stay.
    carrier.set_exp_times_1(std::max(carrier.exp_times_1(), 1));
    carrier.set_exp_times_2(std::max(carrier.exp_times_2(), 1));
    carrier.clear_next_star_total_attrs();
    if (const auto next = rowAt(carrier.star() + 1)) {
        *carrier.mutable_next_star_total_attrs() = companionAttributes(next, carrier.level());
    }
}

void refreshPet(PetInfo& pet) {
    // 0 at the last level, as for heroes.
    pet.set_next_exp(csv<PetExpRow>(pet.level() + 1) ? csv<PetExpRow>(pet.level())->exp() : 0);
    *pet.mutable_attrs() = companionAttributes(csv<PetRow>(pet.pet_id(), pet.star(), pet.quality()), pet.level());
    // A pet has two previews, one for a star more at the same quality and one for a quality more
    // at the same star. Both are emptied first, so that a pet at the end of either path shows none
    // there.
    pet.clear_next_star_attrs();
    pet.clear_next_quality_attrs();
    if (const auto next = csv<PetRow>(pet.pet_id(), pet.star() + 1, pet.quality())) {
        *pet.mutable_next_star_attrs() = companionAttributes(next, pet.level());
    }
    if (const auto next = csv<PetRow>(pet.pet_id(), pet.star(), pet.quality() + kQualityStep)) {
        *pet.mutable_next_quality_attrs() = companionAttributes(next, pet.level());
    }
}

/// The role's power is that of its campaign line-up.
void refreshUnits(Role& role) {
    // Guns come first because heroes add up their stored attributes, and heroes come before the
    // sum below, which reads their power. Carriers and pets depend on neither.
    for (auto& gun : role.guns()) refreshGun(gun);
    for (auto& hero : role.heroes()) refreshHero(role, hero);
    for (auto& carrier : role.carriers()) refreshCarrier(carrier);
    for (auto& pet : role.pets()) refreshPet(pet);

    double power = 0;
    for (const auto id : role.lineUp(BATTLE_LIST_TYPE_COMMON).id_heros().array()) {
        // An id of 0 is an empty place in the line-up and adds no power.
        if (id != 0) power += role.hero(id).attrs().power();
    }
    role.player().set_power(static_cast<int>(power));
}

}  // namespace

void addUnits(Rules& rules) {
    // The derived fields are written anew at each run of this hook, so a change made to them
    // directly does not last. Change what they are reckoned from instead.
    rules.on_refresh.push_back(refreshUnits);
}

double powerOf(int attribute, double value) {
    // A type below the first wraps round to a huge index, so this one comparison covers both ends
    // of the range. Types outside it count with their plain value: 50 of such an attribute is 50
    // power.
    const auto index = static_cast<std::size_t>(attribute - ATTR_PHY_ATK);
    return index < kAttributeCount ? kPowerWeights[index] * value : value;
}

}  // namespace sandbox
