/*
 * Declares the battle engine that the client calls to start a battle and then to steer it. The
 * public calls that start one build a `BattlePlan` with the private helpers and pass it to
 * `start`, which creates the scene. The others act on that scene, so they depend on a start having
 * come first.
 */
#pragma once

#include <string>

#include "native/BattleCallbacks.h"
#include "native/BattleEngine.h"
#include "native/standin/BattlePlan.h"
#include "native/standin/StandInNative.h"

namespace korvane {

class StandInBattle;

/// Stands in for the battle engine: every way of starting a battle leads to a `StandInBattle`.
class StandInBattles final : public BattleEngine {
public:
    // The three references are kept and not copied, so what they refer to must outlive this
    // object.
    StandInBattles(const StandInNative& tables, DataCallbacks& data, BattleCallbacks& client)
        : tables(tables), data(data), client(client) {}

    void cpp_StartBattle(int enemy_team_id, int stage_group, std::string_view return_scene,
                         std::string_view monster_ids) override;
    void cpp_StartRemoteBattle(std::string_view body, std::string_view return_scene) override;
    void cpp_StartArena(std::string_view body, std::string_view return_scene, std::optional<ArenaModel> model) override;

    void cpp_BackToWhere(std::string_view scene) override;
    void cpp_ExitScene() override;
    void cpp_Rechanllenge() override;
    void cpp_PauseLocalBattle() override;
    void cpp_exitBattleFromClient() override;
    void cpp_MessageFromClient(int cmd, int error, std::string_view body) override;
    void cpp_AlertCallback(int button) override;

    // There are no editors here, so these open their proving grounds.
    void cpp_StartDesigner() override;
    void cpp_StartGunDesigner() override;

private:
    /// A designer's proving ground.
    void openTool(int stage);
    BattlePlan planStage(int stage, std::string_view return_scene) const;
    // Replaces the enemies that `planStage` chose, so it has to run after it.
    void addPlayers(BattlePlan& plan, std::string players) const;
    void enlist(std::vector<BattlePlan::Unit>& side, std::string_view monster_id) const;
    std::string monsterOfHero(std::string_view hero_id) const;
    std::string playerField(std::string_view path) const;
    void start(BattlePlan plan);

    const StandInNative& tables;
    DataCallbacks& data;
    BattleCallbacks& client;
    // Null until the first start. Each start replaces it and nothing here clears it, so later
    // calls go on reaching the latest battle even after it was left.
    engine::Ref<StandInBattle> battle;
};

}  // namespace korvane
