/*
 * Declares the object through which the battle engine reaches the client, by way of the
 * `BattleCallbacks` overrides. Message subscriptions are made per command and dropped together,
 * and `handBack` is the common way out for the scene changes.
 */
#pragma once

#include "app/Prelude.h"
#include "app/net/Reply.h"
#include "engine/scene/Node.h"
#include "native/BattleCallbacks.h"

namespace korvane {

class LoadingOverlay;

/// The client's side of a battle: it relays the engine's messages, shows its overlays, results and revive offer, and
/// takes the screen back afterwards.
class BattleBridge final : public Object, public BattleCallbacks {
public:
    void CppMessageListen(int cmd) override;
    void CppMessageDetach() override;
    void CppMessageSend(int cmd, std::string_view body, bool monitor) override;

    void CppIsInBattle(bool in_battle) override;
    bool CppGetIsInBattle() override;

    void CppSceneToggle() override;
    void CppRemoveToggleLoading(std::optional<double> seconds = {}) override;
    void CppGotoMain() override { handBack("MainScene"); }
    void CppGotoPass() override { handBack("PassScene"); }
    void CppGotoScene(std::string_view name) override;

    void CppLoading(const loading::Operation& operation) override;
    void CppPopMsg(std::string_view text) override;
    void CppAlert(std::string_view text, std::string_view buttons) override;
    void CppClearPop() override;

    void CppGameResult(int table_type, int pass_type, int enemy_team_id, std::string_view result) override;
    bool CppCanBuyRelive() override;
    void CppShowReliveBuy() override;
    void CppCloseReliveBuy() override;

private:
    void CppNotifyListen(const Reply& reply);
    void handBack(std::string_view scene);

    // The overlay last created by `CppLoading`. It may outlive the scene it was put on, so its
    // parent must be checked against the running scene before it is used.
    Ref<LoadingOverlay> overlay;
};

}  // namespace korvane
