#pragma once

#include "app/face/Request.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/logic/League.pb.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Layer.h"
#include "engine/widget/Text.h"

namespace korvane {

class LeagueWarVSLayer;

/// The guild war's map: both guilds with their scores, the houses with the members seated on each side, the
/// countdowns, the war line-up, and the zoom into a house that opens its battle layer.
class LeagueWarScene : public Layer {
public:
    LeagueWarScene();

    /// Zooms into the house (and opens its layer at the end) or back out.
    void openOrCloseEffect(int house, bool zoom_in);
    Ref<LeagueWarVSLayer> houseLayer() const { return vs_layer; }
    bool isHouseSelected() const { return is_house_selected; }

    /// Leaves the map for the guild's war tab; a player who is no longer in a guild goes to the guild list instead.
    static void leave();

protected:
    void onEnter() override;
    void onExit() override;

private:
    void onList(const LogicMsg_pb::BattleLeagueInfoList& list);
    /// Draws the guilds, their scores, the houses and the countdown from the guild's battle list.
    void draw();
    void countdownStep();
    void drawScores();
    void drawHouses();
    void zoomStep();
    /// Shows or hides what stands around the map: the banners, the countdown, the line-up button and the side
    /// panels.
    void showFrame(bool shown);
    void slidePanel(int which);
    /// The house layer has closed: the map forgets it and zooms out.
    void onHouseClosed(int house);

    Ref<Node> root;
    Ref<Node> map;
    bool leaving = false;
    Ref<Text> timer_label;
    Ref<LeagueWarVSLayer> vs_layer;
    bool is_big = false;
    bool is_house_selected = false;
    struct Zoom {
        int house = 0;
        bool zoom_in = true;
        double scale_step = 0;
        Vec2 anchor_step;
        Vec2 anchor_target;
        engine::Timer timer;
    } zoom;
    int panel_state[2] = {1, 0};

    Request<LogicMsg_pb::BattleLeagueInfoList> list_request{this, GameCmd_pb::LEAGUE_BATTLE_LIST_GET,
                                                            &LeagueWarScene::onList};
};

}  // namespace korvane
