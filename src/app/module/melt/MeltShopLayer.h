#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/global/Record.h"
#include "app/helper/links/ItemArgs.h"
#include "app/protobuf/config/Reward.pb.h"
#include "app/protobuf/logic/Arsenal.pb.h"

namespace korvane {

/// The workshop: up to five pieces split into materials, or a gun's enhancement reset for its materials, each shown
/// first as a preview and then as what the server gave. What is sent is what stood in the slots when the player
/// confirmed, whatever he does during the animation.
class MeltShopLayer : public PopupLayer {
public:
    enum Mode { kSplit = 1, kReset = 2 };

    /// `show_top_bar` hides the scene's bar while a chooser with its own bar lies over the layer.
    explicit MeltShopLayer(Answer<void(bool)> show_top_bar = {});

    int mode() const { return tap; }
    const SplitChoice& selection() const { return *item_list; }
    const Record<LogicMsg_pb::GunInfo>& gun() const { return gun_info; }

    void initMelt(int shown_mode);
    void initMeltFen(std::shared_ptr<SplitChoice> list);
    void initMeltQiang(Record<LogicMsg_pb::GunInfo> gun);
    /// The preview's confirmation: asks about better pieces, animates, then sends.
    void onAnimation();

private:
    struct SplitSent {
        std::vector<std::int64_t> ids;
    };
    struct ResetSent {
        std::int64_t gun_id = 0;
        int level = 0;
    };

    void onBtnAdd();
    void onBtnBackBag(int slot);
    void onBtnSoon();
    void onBtnSubmit();
    void onBtnHelp();
    void onBtnChange(int chosen);
    void onBtnQiang();
    void onBtnCallBack(SplitSent sent);
    void onBtnFenJie(const SplitSent& sent);
    void onBtnBack(const ResetSent& sent);
    void playOver(Ref<Node> target, const char* animation, double scale);
    /// While a chooser with a bar of its own stands over the shop, the scene's bar gives way to it.
    void coverTopBar(bool covered);

    void itemFenjieNotify(const ConfigMsg_pb::MissionRewardList& reply);
    void gunResetBack(const LogicMsg_pb::GunInfo& reply, const ResetSent& sent);
    void openFen(const LogicMsg_pb::GunInfo* gun, int level, const ConfigMsg_pb::MissionRewardList* reply);

    int tap = kSplit;
    std::shared_ptr<SplitChoice> item_list;
    Record<LogicMsg_pb::GunInfo> gun_info;
    int enhance = 0;
    Answer<void(bool)> show_top_bar;

    Ref<Node> root;
    Ref<Node> panel_fen;
    Ref<Node> panel_qiang;

    Request<ConfigMsg_pb::MissionRewardList> split;
    Request<LogicMsg_pb::GunInfo, ResetSent> reset;
};

}  // namespace korvane
