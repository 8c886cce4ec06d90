/*
 * Turns each way of starting a battle into a `BattlePlan` and shows a `StandInBattle` built from
 * it. A start takes the stage's figures and goals from the tables through `planStage`, adds what
 * its own arguments or message carry, and ends in `start`. Figures join a side through `enlist`,
 * whichever path they come by. Later calls from the client are passed to the battle started last,
 * and before the first start there is none to take them.
 */
#include "native/standin/StandInBattles.h"

#include "app/protobuf/logic/Table.pb.h"
#include "engine/animation/ArmatureData.h"
#include "engine/base/Strings.h"
#include "engine/scene/Director.h"
#include "native/standin/StandInBattle.h"

namespace korvane {
namespace {

using namespace engine;
using namespace LogicMsg_pb;

constexpr int kOpeningBattle = 1000;
constexpr int kProvingGround = 911;
constexpr int kFiringRange = 901;
constexpr auto kFootSoldier = "100";
constexpr std::size_t kLargestSide = 4;
/// The face that the loading screen shows for a player without a hero, who fights as that hero.
constexpr auto kFaceOfNoHero = "rook";

// Bytes that do not parse end the start through `fail`, before the scene is replaced or the client
// is told of a battle.
template <class Message>
Message decode(std::string_view bytes) {
    Message message;
    if (!message.ParseFromString(std::string(bytes)))
        fail("a battle cannot start from a bad {}", message.GetTypeName());
    return message;
}

/// "boss_snow.png" and "snow.png" both give "snow".
std::string terrainOf(std::string_view icon) {
    // The extension goes first, then all up to the first underscore, so "boss_snow_2.png" gives
    // "snow_2". Without an underscore `find` gives `npos`, and adding 1 wraps it to 0, which keeps
    // the whole name.
    icon = icon.substr(0, icon.find('.'));
    return std::string(icon.substr(icon.find('_') + 1));
}

}  // namespace

void StandInBattles::cpp_StartBattle(int enemy_team_id, int stage_group, std::string_view return_scene,
                                     std::string_view monster_ids) {
    auto plan = planStage(enemy_team_id, return_scene);
    plan.stage_group = stage_group;
    plan.opening = enemy_team_id == kOpeningBattle;
    // Ids that `enlist` cannot place are passed over. If none is placed, the squad stays empty and
    // `start` fills it with the player's own hero.
    for (const auto id : split(monster_ids, ',')) enlist(plan.squad, id);
    start(std::move(plan));
}

void StandInBattles::cpp_StartRemoteBattle(std::string_view body, std::string_view return_scene) {
    const auto table = decode<TableTeamInfo>(body);
    auto plan = planStage(table.enemy_team_id(), return_scene);
    plan.table_type = table.type();
    // The key marks a battle of the server's, which `cpp_Rechanllenge` leaves instead of starting
    // it again.
    plan.key = table.key();
    plan.target_id = table.target_id();
    plan.target_rank = table.target_rank();
    // The list goes on as bytes because `addPlayers` decodes it as its own message type and, when
    // there are rivals, keeps the same bytes in the plan.
    addPlayers(plan, table.players().SerializeAsString());
    start(std::move(plan));
}

void StandInBattles::cpp_StartArena(std::string_view body, std::string_view return_scene, std::optional<ArenaModel>) {
    const auto arena = decode<LocalBattleStart>(body);
    auto plan = planStage(arena.pass_id(), return_scene);
    plan.key = arena.key_id();
    plan.target_id = arena.target_id();
    plan.target_rank = arena.target_rank();
    addPlayers(plan, arena.players().SerializeAsString());
    start(std::move(plan));
}

void StandInBattles::cpp_StartDesigner() {
    openTool(kProvingGround);
}

void StandInBattles::cpp_StartGunDesigner() {
    openTool(kFiringRange);
}

void StandInBattles::openTool(int stage) {
    auto plan = planStage(stage, "MainScene");
    plan.stage_group = stage;
    plan.tool = true;
    start(std::move(plan));
}

// A stage without a row still gives a plan: `operator[]` makes the absent cells empty, so the pass
// type and goals fall back to 0.
BattlePlan StandInBattles::planStage(int stage, std::string_view return_scene) const {
    auto row = tables.row("enemyteam", "team_id", std::to_string(stage));
    BattlePlan plan{.stage = stage,
                    .pass_type = parseNumber<int>(row["type"]).value_or(0),
                    .title = row["name"],
                    .terrain = terrainOf(row["icon"]),
                    .return_scene = std::string(return_scene)};
    // The goals are those of the second and third star, in that order, from columns such as
    // "stars_condition2" and "stars_argu2".
    for (const auto* star : {"2", "3"}) {
        plan.goals.push_back({parseNumber<int>(row[fmt::format("stars_condition{}", star)]).value_or(0),
                              parseNumber<int>(row[fmt::format("stars_argu{}", star)]).value_or(0)});
    }
    enlist(plan.enemies, kFootSoldier);
    enlist(plan.enemies, kFootSoldier);
    enlist(plan.enemies, row["enemy_id"]);
    return plan;
}

// Sorts the players into the squad and its rivals by group. An empty list changes nothing, so the
// stage's enemies stay.
void StandInBattles::addPlayers(BattlePlan& plan, std::string players) const {
    const auto list = decode<CommonBattle_pb::BattleHPlayerInfoList>(players);
    if (list.list().empty()) return;
    const auto own_id = playerField("account_id");
    // When the player's own account is not in the list, the first player's group counts as the own
    // one.
    int own_group = list.list(0).info().group();
    for (const auto& player : list.list()) {
        if (std::to_string(player.info().account_id()) == own_id) own_group = player.info().group();
    }

    std::vector<BattlePlan::Unit> rivals;
    for (const auto& player : list.list()) {
        const auto& team = player.info();
        // With players in groups 1, 2 and 1 and the own account in group 2, the second joins the
        // squad and the other two become rivals.
        auto& side = team.group() == own_group ? plan.squad : rivals;
        const auto& heroes = team.mercenary_list().mercenary_info();
        for (const auto& hero : heroes) enlist(side, std::to_string(hero.monster_id()));
        // Only a player who brought no heroes gets a figure from the head hero, or from
        // `kFaceOfNoHero` when that hero leads to no monster.
        if (!heroes.empty()) continue;
        auto monster = monsterOfHero(std::to_string(team.player_head_hero_id()));
        if (monster.empty()) monster = tables.row("mercenary", "pic", kFaceOfNoHero)["monster_id"];
        enlist(side, monster);
    }
    // Without rivals the enemies from `planStage` must stay, and `versus` is left unset.
    if (rivals.empty()) return;
    plan.enemies = std::move(rivals);
    plan.versus = std::move(players);
}

// Goes from the monster's id to its row, and from that row's "resource_name" to the armature. The
// checks come before the loading, so a figure without an armature, or a fifth one, leaves the side
// as it was and loads nothing.
void StandInBattles::enlist(std::vector<BattlePlan::Unit>& side, std::string_view monster_id) const {
    auto monster = tables.row("monster", "id", monster_id);
    auto armature = tables.row("armature", "name", monster["resource_name"]);
    if (armature.empty() || side.size() == kLargestSide) return;
    loadArmature(armature["path"] + armature["name"] + ".ExportJson");
    side.push_back({monster["name"], armature["name"]});
}

std::string StandInBattles::monsterOfHero(std::string_view hero_id) const {
    return tables.row("mercenary", "id", hero_id)["monster_id"];
}

// `std::get` throws when the client holds something other than a string at that path.
std::string StandInBattles::playerField(std::string_view path) const {
    return std::get<std::string>(data.CppPlayerInfo(path, true));
}

void StandInBattles::start(BattlePlan plan) {
    if (plan.squad.empty()) enlist(plan.squad, monsterOfHero(playerField("hero_id")));
    // The new battle is held before the client is told, so a call made in answer reaches this
    // battle and not the one before.
    battle = make<StandInBattle>(std::move(plan), data, client);
    client.CppIsInBattle(true);
    client.CppSceneToggle();
    director().replaceScene(battle);
}

void StandInBattles::cpp_BackToWhere(std::string_view scene) {
    if (battle) battle->plan.return_scene = scene;
}

void StandInBattles::cpp_ExitScene() {
    if (battle) battle->leave();
}

// `start` takes its plan by value, so the copy is complete before the battle that owns the
// original is replaced.
void StandInBattles::cpp_Rechanllenge() {
    if (!battle) return;
    // Only the server can begin one of its own battles again.
    battle->plan.key ? battle->leave() : start(battle->plan);
}

void StandInBattles::cpp_PauseLocalBattle() {
    if (battle) battle->pause();
}

// The client may ask to get out when no battle was ever started, and it must still land in a
// scene.
void StandInBattles::cpp_exitBattleFromClient() {
    battle ? battle->giveUp() : client.CppGotoScene("MainScene");
}

void StandInBattles::cpp_MessageFromClient(int cmd, int error, std::string_view body) {
    if (battle) battle->receive(cmd, error, std::string(body));
}

void StandInBattles::cpp_AlertCallback(int button) {
    if (battle) battle->answer(button);
}

}  // namespace korvane
