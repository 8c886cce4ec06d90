#include "sandbox/rules/Roles.h"

#include "app/comm/PlayerTexts.h"
#include "app/config/GameConfig.h"
#include "app/csv/rows/CarrierRow.h"
#include "app/csv/rows/GunRow.h"
#include "app/csv/rows/ItemRow.h"
#include "app/csv/rows/MercenaryRow.h"
#include "app/csv/rows/PetRow.h"
#include "app/csv/rows/VipRow.h"
#include "sandbox/core/Refusal.h"
#include "sandbox/core/Rules.h"
#include "sandbox/core/State.pb.h"
#include "sandbox/rules/Units.h"

namespace sandbox {
namespace {

constexpr int kDay = 24 * 60 * 60;
/// Old enough for the events that wait for a zone's second week.
constexpr int kZoneAge = 30 * kDay;
constexpr int kLineUpSize = 3;
constexpr std::string_view kBotPrefix = "bot#";

const Goods kStartingPurse{{REWARD_TYPE_MONEY, 10'000}, {REWARD_TYPE_POINT, 200}};

// The veteran stays short of every maximum, so that there is something left to raise.
constexpr int kVeteranLevel = 80;
constexpr int kVeteranHeroLevel = 60;
constexpr int kVeteranVip = 10;
constexpr int kVeteranStack = 999;
const Goods kVeteranPurse{
    {REWARD_TYPE_MONEY, 50'000'000},
    {REWARD_TYPE_POINT, 500'000},
    {REWARD_TYPE_ENERGY, 900},
    // Short of the dearest lot at the auction.
    {REWARD_TYPE_PRESITGE, 4'000},
    {REWARD_TYPE_BULLET_SHELL, 100'000},
    {REWARD_TYPE_TALENT_SCORE, 100'000},
    {REWARD_TYPE_TOWER_STAR, 100'000},
    {REWARD_TYPE_CARRIER_ENERGY, 100'000},
    {REWARD_TYPE_RA_MARITAL, 100'000},
    {REWARD_TYPE_CONTRIBUTION, 100'000},
    {kOreGold, 100'000},
    {kOreCrystal, 100'000},
    {kOreCopper, 100'000},
    {kOreIron, 100'000},
};

constexpr int kCadetsFirstHero = 1101;
constexpr std::array kCadetsRecruits{1301, 1401};
/// Hero types, with the pieces that the cadet lacks of each.
constexpr std::array<std::pair<int, int>, 2> kCadetsPieces{{{1501, 0}, {1601, 5}}};
constexpr int kCadetLevel = 40;
constexpr int kCadetHeroLevel = 35;
/// One below the batch raise of skills.
constexpr int kCadetVip = 3;
/// For a reset in the workshop.
constexpr int kCadetsGunEnhancement = 15;
const Goods kCadetPurse{
    {REWARD_TYPE_MONEY, 2'000'000},
    {REWARD_TYPE_POINT, 20'000},
    {REWARD_TYPE_PRESITGE, 5'000},
    {REWARD_TYPE_TALENT_SCORE, 3'000},
    {4001, 50},
    {12000, 60},
    {12001, 30},
    {12002, 30},
    {12200, 20},
    {30003, 40},
    {30004, 40},
    {30011, 5},
    // For the cadet's guns and its carrier: common gun pieces, remodel materials, carrier energy and chips, and the
    // pieces of a second carrier, 5 too few.
    {5900, 20},
    {5701, 10},
    {5801, 30},
    {REWARD_TYPE_CARRIER_ENERGY, 2'000},
    {6601, 20},
    {6501, 25},
    // Equipment: blue pieces for every slot, purple ones that refine and rise, fragments short and complete,
    // accessories of a few stars, enhance and refine stones, blueprints, boxes to open and to choose from, and
    // experience for carriers and pets.
    {7005, 1},
    {7006, 1},
    {7007, 1},
    {7008, 1},
    {7013, 2},
    {7014, 1},
    {7105, 12},
    {7113, 6},
    {8000, 3},
    {8002, 2},
    {8020, 2},
    {10000, 200},
    {9000, 60},
    {11001, 20},
    {4102, 2},
    {4100, 5},
    {4010, 20},
    {1801, 20},
};
constexpr int kCadetsCarrier = 5000;
constexpr int kCadetCarrierLevel = 20;

const std::array<Words, kBotCount> kBotNames{{
    {"铁砧", "Anvil"},    {"夜枭", "Night Owl"}, {"雷鸣", "Thunder"},   {"北极狐", "Snow Fox"}, {"磐石", "Bedrock"},
    {"赤蝎", "Scorpion"}, {"孤狼", "Lone Wolf"}, {"流星", "Meteor"},    {"黑曜", "Obsidian"},   {"疾雨", "Squall"},
    {"火绒", "Tinder"},   {"苍鹭", "Heron"},     {"沙暴", "Sandstorm"}, {"獾", "Badger"},       {"回声", "Echo"},
    {"罗盘", "Compass"},  {"燧石", "Flint"},     {"雨燕", "Swift"},     {"荆棘", "Bramble"},    {"灯塔", "Beacon"},
    {"铆钉", "Rivet"},    {"蟋蟀", "Cricket"},   {"薄雾", "Mist"},      {"新芽", "Sprout"},
}};
constexpr int kWeakestBotLevel = 8;
constexpr int kLevelsBetweenBots = 3;

/// The ids of a unit table's kinds, in file order.
template <class UnitRow>
std::vector<int> kindsOf(int (UnitRow::*id)() const) {
    std::vector<int> kinds;
    for (const auto& row : csvAll<UnitRow>()) {
        if (std::ranges::find(kinds, (row.*id)()) == kinds.end()) kinds.push_back((row.*id)());
    }
    return kinds;
}

template <class UnitRow>
std::vector<int> allKindsButTheLast(int (UnitRow::*id)() const) {
    auto kinds = kindsOf(id);
    if (!kinds.empty()) kinds.pop_back();
    return kinds;
}

/// Adds the hero unless the role has it, with its own gun unless another hero carries that.
MercenaryInfo& enlist(Role& role, int hero_type) {
    if (auto* hero = findHero(role, hero_type)) return *hero;
    auto& hero = addHero(role, hero_type);
    const int gun_id = csv<MercenaryRow>(hero_type)->gun_lord();
    if (!findBy(role.guns(), &GunInfo::gun_id, gun_id)) mountGun(addGun(role, gun_id), hero);
    return hero;
}

/// Puts the first unlocked heroes and the first carrier into every line-up, but for the second of the two march teams.
void fillLineUps(Role& role) {
    std::vector<std::int64_t> unlocked;
    for (const auto& hero : role.heroes()) {
        if (hero.unlock() != 0) unlocked.push_back(hero.id());
    }
    auto& line_ups = role.get(kLineUps);
    line_ups.Clear();
    for (int type = BattleListTypes_MIN; type <= BattleListTypes_MAX; ++type) {
        const bool filled = type != BATTLE_LIST_TYPE_REMOTE_ARENA_TEAM2;
        auto& line_up = *line_ups.add_list();
        line_up.set_battle_list_type(static_cast<BattleListTypes>(type));
        for (int i = 0; i < kLineUpSize; ++i) {
            line_up.mutable_id_heros()->add_array(filled && i < std::ssize(unlocked) ? unlocked[i] : 0);
        }
        line_up.mutable_id_carriers()->add_array(filled && !role.carriers().empty() ? role.carriers()[0].id() : 0);
    }
}

/// Gives a role the name and the history of one that has been played for a while.
void season(Role& role, const Words& name, int level, int hero_level) {
    auto& player = role.player();
    player.set_name(role.world.say(name));
    player.set_level(level);
    player.set_guide_battle_status(1);
    player.set_login_time(role.world.now());
    role.flags().set_skip_guide(1);
    for (auto& hero : role.heroes()) hero.set_level(hero_level);
    fillLineUps(role);
}

/// One unit of each table is left out, for the veteran to make from pieces.
void collectUnits(Role& role) {
    for (const int type : allKindsButTheLast(&MercenaryRow::hero_type)) enlist(role, type);
    auto guns = kindsOf(&GunRow::id);
    std::erase_if(guns, [&](int id) {
        const auto row = csv<GunRow>(id, 1);
        return row->item_id() == 0 || row->gun_group_type() < 0 || findBy(role.guns(), &GunInfo::gun_id, id);
    });
    for (std::size_t i = 0; i + 1 < guns.size(); ++i) addGun(role, guns[i]);
    for (const int id : allKindsButTheLast(&CarrierRow::id)) addCarrier(role, id);
    for (const int id : allKindsButTheLast(&PetRow::id)) addPet(role, id);
}

void collectItems(Role& role) {
    for (const auto& item : csvAll<ItemRow>()) {
        if (!ItemTypes_IsValid(item->item_type()) || isUnitItem(item->item_id())) continue;
        grant(role, item->item_id(), item->item_type() == ITEM_TYPE_EQUIP ? 1 : kVeteranStack);
    }
}

}  // namespace

Role& createRole(World& world, const std::string& account, int hero_type) {
    auto& role = world.addRole(account);
    auto& player = role.player();
    player.set_partner_id(1);
    player.set_server_id(1);
    player.set_hero_id(hero_type);
    player.set_level(1);
    player.set_create_time(world.now());
    role.flags().set_server_open_time(world.dayStart() - kZoneAge);
    grant(role, kStartingPurse);
    enlist(role, hero_type);
    fillLineUps(role);
    for (const auto& hook : world.rules().on_new_role) hook(role);
    catchUp(role);
    role.refresh();
    return role;
}

Role& createVeteran(World& world, const std::string& account) {
    auto& role = createRole(world, account, GameConfig::THREE_OPENS.front());
    collectUnits(role);
    collectItems(role);
    season(role, account == kLoner ? Words{"独行客", "Loner"} : Words{"老兵", "Veteran"}, kVeteranLevel,
           kVeteranHeroLevel);
    grant(role, kVeteranPurse);
    grant(role, REWARD_TYPE_VIP_EXP, csv<VipRow>(kVeteranVip)->fee());
    for (const auto& hook : world.rules().on_veteran) hook(role);
    return role;
}

Role& createCadet(World& world) {
    auto& role = createRole(world, kCadet, kCadetsFirstHero);
    for (const int type : kCadetsRecruits) enlist(role, type);
    for (const int type : specialHeroTypes(role)) {
        if (!findHero(role, type)) addHero(role, type).set_unlock(0);
    }
    addCarrier(role, kCadetsCarrier).set_level(kCadetCarrierLevel);
    season(role, {"新兵", "Cadet"}, kCadetLevel, kCadetHeroLevel);
    grant(role, kCadetPurse);
    for (const auto& [type, short_by] : kCadetsPieces) {
        const auto row = csv<MercenaryRow>(type);
        grant(role, row->piece_id(), row->piece_count() - short_by);
    }
    role.guns()[0].set_enhance(kCadetsGunEnhancement);
    role.player().set_vip(kCadetVip);
    role.refresh();
    return role;
}

Role& bot(World& world, int number) {
    const auto& name = checkedAt(kBotNames, number - 1);
    const auto account = fmt::format("{}{}", kBotPrefix, number);
    if (world.hasRole(account)) return world.role(account);

    const auto types = kindsOf(&MercenaryRow::hero_type);
    const auto typeAt = [&](int place) { return types.at((number + place) % types.size()); };
    auto& role = createRole(world, account, typeAt(0));
    for (int place = 1; place < kLineUpSize; ++place) enlist(role, typeAt(place));
    // A pet to meet on adventures.
    const auto pets = kindsOf(&PetRow::id);
    if (!pets.empty()) addPet(role, pets[number % pets.size()]);
    const int level = kWeakestBotLevel + (kBotCount - number) * kLevelsBetweenBots;
    season(role, name, level, level);
    for (auto& pet : role.pets()) pet.set_level(level);
    role.refresh();
    return role;
}

std::string botName(World& world, int number) {
    const auto account = fmt::format("{}{}", kBotPrefix, number);
    if (world.hasRole(account)) return world.role(account).player().name();
    return world.say(checkedAt(kBotNames, number - 1));
}

bool isBot(std::string_view account) {
    return account.starts_with(kBotPrefix);
}

void catchUp(Role& role) {
    const auto& rules = role.world.rules();
    if (auto& ledger = role.get(kLedger); ledger.day_start() != role.world.dayStart()) {
        ledger.set_day_start(role.world.dayStart());
        for (const auto& hook : rules.on_new_day) hook(role);
    }
    for (const auto& hook : rules.on_request) hook(role);
}

void giveName(Role& role, const std::string& name) {
    require(player_texts::isValidName(name, player_texts::kLongestPlayerName), ERROR_NAME_INVALID);
    const auto key = player_texts::nameKey(name);
    for (const auto& account : role.world.accounts()) {
        const auto other = player_texts::nameKey(role.world.role(account).player().name());
        require(!player_texts::mistakable(other, key), ERROR_NAME_EXISTS);
    }
    role.player().set_name(name);
}

}  // namespace sandbox
