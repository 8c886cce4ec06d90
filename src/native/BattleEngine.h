#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Current.h"

namespace korvane {

enum class ArenaModel { ThreeAgainstThree = 1, Raid = 2 };

/// The native part's battles. It takes over the screen, and hands it back through `BattleCallbacks`.
class BattleEngine : public engine::Current<BattleEngine> {
public:
    virtual ~BattleEngine() = default;

    /// `monster_ids` are joined by ",".
    virtual void cpp_StartBattle(int enemy_team_id, int stage_group, std::string_view return_scene,
                                 std::string_view monster_ids) = 0;
    /// From the body of the server's start message.
    virtual void cpp_StartRemoteBattle(std::string_view body, std::string_view return_scene) = 0;
    /// From the body of a good reply. The revenge raid has no model.
    virtual void cpp_StartArena(std::string_view body, std::string_view return_scene,
                                std::optional<ArenaModel> model) = 0;

    /// Sets the scene to which `cpp_ExitScene` leads.
    virtual void cpp_BackToWhere(std::string_view scene) = 0;
    virtual void cpp_ExitScene() = 0;
    /// Plays the battle again.
    virtual void cpp_Rechanllenge() = 0;
    virtual void cpp_PauseLocalBattle() = 0;
    /// Ends the battle for an account switch, and then calls `CppGotoScene`.
    virtual void cpp_exitBattleFromClient() = 0;

    /// A server message that was asked for with `CppMessageListen`.
    virtual void cpp_MessageFromClient(int cmd, int error, std::string_view body) = 0;
    /// The pressed button of `CppAlert`, from 1.
    virtual void cpp_AlertCallback(int button) = 0;

    // The designers' tools.
    virtual void cpp_StartDesigner() = 0;
    virtual void cpp_StartGunDesigner() = 0;
};

inline BattleEngine& battleEngine() {
    return BattleEngine::current();
}

}  // namespace korvane
