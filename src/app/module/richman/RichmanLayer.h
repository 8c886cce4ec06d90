#pragma once

#include <map>

#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/net/Reply.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/config/Reward.pb.h"
#include "engine/animation/Armature.h"

namespace korvane {

/// The dice board: 26 grids round a closed track, the player's hero on them, and the dice. A throw walks the hero on
/// by what the server threw; the grid landed on pays through the dialogs, a boss loses a heart, and a lucky box opens
/// the nine-card pick.
class RichmanLayer : public Layer {
public:
    /// Told whether a card pick has opened over the board or has closed.
    using CardCallback = Answer<void(bool open)>;

    explicit RichmanLayer(CardCallback card_callback);

    /// The hero's position, from 0.
    int heroPosition() const { return cur_hero_position; }

protected:
    void onEnter() override;

private:
    void initGrids();
    void showPathEffect();
    Vec2 getGridPos(int position) const;
    Ref<Node> gridAt(int position) const;
    void initPlayer();
    void onHeroArmatureEnd();

    void onDiceClick();
    void onMonopolyBuyResp();
    void onMonopolyCardResp(const ConfigMsg_pb::MissionRewardList& pick);
    void onMonopolyStartResp(const ConfigMsg_pb::MissionRewardList& rewards);
    void showPath(int from, int steps);
    void resetDice();
    void changeHeroFace();
    void moveHero(int steps, const ConfigMsg_pb::MissionRewardList& rewards);
    void showCard(const ConfigMsg_pb::MissionRewardList& cards, bool restore);
    void showTreasure(ConfigMsg_pb::MissionRewardList rewards);
    void onMonopolyInfoResp(const Base_pb::Int32IDValueArray& list);
    void showHearts();
    void showTimes(int times);

    CardCallback card_callback;
    Ref<Node> root;
    Ref<Node> panel_icon;
    Ref<Widget> dice;
    Ref<Node> hero;
    Ref<Armature> hero_body;
    Ref<PopupLayer> dice_mask;
    int grid_count = 0;
    int cur_hero_position = 0;
    /// By position: the hearts at full, and those left.
    std::map<int, int> boss_origin_hps;
    std::map<int, int> boss_hps;
    bool init_done = false;
    bool card_resp_done = false;
    Vec2 dice_pos;
    int last_set_times = -1;

    Request<ConfigMsg_pb::MissionRewardList> treasure_info;
    Request<ConfigMsg_pb::MissionRewardList> start;
    Request<Base_pb::Int32Value> buy;
    // Its reply is heard with those that the dialogs asked for.
    Request<> hearts;
    /// A pick given up, which the pick sends as it closes.
    Request<> give_up;
};

}  // namespace korvane
