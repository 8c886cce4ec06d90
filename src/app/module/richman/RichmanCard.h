#pragma once

#include <array>
#include <memory>
#include <vector>

#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/protobuf/config/Reward.pb.h"

namespace korvane {

/// The nine-card pick of a lucky box: the rewards show face up, Start turns them face down and shuffles them round the
/// middle, and each card then turned over wins what lies under it. The first is free; each later one costs twice the
/// luck coins of the one before, or diamonds once the coins run short. It stands over the board's top bar and carries
/// one of its own, whose back leaves the pick.
class RichmanCard : public PopupLayer {
public:
    static constexpr int kCards = 9;
    /// The cards lie in three lines of three.
    static constexpr int kColumns = 3;
    static constexpr double kGapX = 24;
    static constexpr double kGapY = 30;

    /// A slot's place in a container of that height, for cards of that size.
    static Vec2 slotPoint(int slot, Size card, double height, double gap_x = kGapX, double gap_y = kGapY);
    /// The face of a reward: a multiplier's picture or its number, or the item with its count.
    static Ref<Node> faceOf(const ConfigMsg_pb::MissionReward& entry);

    /// `give_up` is the board's request, which shows its outcome after the pick has closed; `closed` is told once the
    /// pick has gone.
    RichmanCard(ConfigMsg_pb::MissionRewardList cards, bool restore, SendThrough<> give_up, Answer<void()> closed);

    int openCount() const { return open_num; }

protected:
    void onEnter() override;

private:
    /// Leaving asks whether to give the pick up while cards lie face down, and then closes it.
    void onBack();
    void close();
    void init();
    Ref<Widget> createItem(Ref<Widget> card, const ConfigMsg_pb::MissionReward& entry) const;
    void updateLuck();
    void onBtnLog();
    void onBtnStart();
    void onCardClick(int slot);
    void doCardSelect(int slot, bool diamonds);
    void onCardSelectResp(const ConfigMsg_pb::MissionReward& drawn);
    /// Face-down cards take taps, unless a pick waits for its answer.
    void setCardsTouchable(bool on);

    ConfigMsg_pb::MissionRewardList resp;
    bool is_restore;
    std::array<Ref<Widget>, kCards + 1> cards{};
    int open_num = 0;
    bool need_diamond = false;
    /// Shared with the log, so that it shows one arrangement every time.
    std::shared_ptr<std::vector<int>> log_orders = std::make_shared<std::vector<int>>();
    Ref<Node> root;
    Request<ConfigMsg_pb::MissionReward> select;
    SendThrough<> give_up;
    Answer<void()> closed;
};

}  // namespace korvane
