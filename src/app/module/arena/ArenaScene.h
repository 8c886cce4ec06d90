#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/component/RecordDock.h"
#include "app/helper/links/ContestArgs.h"
#include "app/net/Reply.h"
#include "app/protobuf/config/Reward.pb.h"
#include "app/protobuf/logic/Arena.pb.h"
#include "app/system/Request.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Layer.h"

namespace korvane {

class PageArrow;

/// The evening tournament. The server runs it in phases and says which one is on and when it ends; the scene shows
/// the groups and their seats, the bracket or the last champion, and sends the player's requests. A view that
/// belongs to one phase goes when the phase changes.
class ArenaScene : public Layer {
public:
    using Seat = LogicMsg_pb::TourPlayerInfo;
    using Seats = std::vector<Seat>;
    using Groups = RecordDock<Seats>;
    using SeatRows = RecordDock<Seat>;

    explicit ArenaScene(TournamentArgs args);

    /// Seats in groups of four, by the seat's place in the whole list, counted from 1.
    static std::vector<Seats> groupSeats(const LogicMsg_pb::TourPlayerInfoList& list);
    /// Pairs of the bracket; a pairing of one entry has no second side.
    static std::vector<Seats> pairEntries(const LogicMsg_pb::TourPlayerInfoList& list);
    /// The seat that a quick challenge goes for: the weakest empty one, else any held one at random.
    static std::optional<Seat> pickSeat(const std::vector<Seats>& groups);
    /// "01/02/05" and "62/05" for 3725 seconds.
    static std::string longClock(std::int64_t seconds);
    static std::string shortClock(std::int64_t seconds);

    std::optional<int> phase() const { return current_phase; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    enum class View { Groups, Seats, GroupPairing, Semifinals, SemifinalPairing, Final, Champion };

    void onPhaseUpdate();
    void onPhaseResp(const Base_pb::Int32IDValue& reply);
    void changePhase();
    void dropPhaseViews(int from, int to);
    void onBack();
    void showView(View view);

    void onLeizhuResp(const LogicMsg_pb::TourPlayerInfoList& list);
    void onDrawResp(const LogicMsg_pb::TourPlayerInfoList& list);
    void onChampionResp(const LogicMsg_pb::TourPlayerInfo& champion);
    void onLeizhuChangeResp(const Reply& push);
    void onLeizhuGoneChangeResp(const Reply& push);
    void onPosResp(const Reply& reply);
    void onQuizResp(const Reply& reply);
    void playerFlagNotify(const Reply& reply);

    void setCount();
    void setStateNotice(int form, const std::string& text = {});
    void showHoldingNotice(const Seat& own);
    void onAdd();
    void onRerver();
    void onBattle();
    void onSignup(const Seat& seat);
    void onReflash();
    void onGift();
    void onRank();

    void setGroupDockview();
    /// A group's row, or a pairing's in the bracket, numbered from 1.
    void setGroupRow(Widget& row, const Seats& seats, int index) const;
    void setLeizhuDockview();
    void setLeizhuRow(Widget& row, const Seat& seat);
    /// Whether a tap on the seat's row places a bet on it.
    bool isBettable(const Seat& seat) const;
    void setDrawDockview();
    void setSemifinalRow(Widget& row, const Seats& pairing) const;
    void setVsInfo(const Seats& pairing);
    void setChampion();
    void onItemClick(int index);
    void onItemClickSign(int index);
    void onItemClick2(int index);
    Seat* findSeat(int pos);
    bool isOwn(const Seat& seat) const;

    Ref<Panel> root;
    Ref<Groups> group_list;
    Ref<SeatRows> seat_list;
    Ref<Groups> semifinal_list;
    Ref<PageArrow> group_arrows;
    Ref<PageArrow> seat_arrows;
    Ref<PageArrow> semifinal_arrows;

    std::optional<int> current_phase;
    int last_phase = -1;
    std::optional<std::int64_t> next_phase;
    std::optional<std::vector<Seats>> leizhu_list;
    std::vector<Seats> draw_list;
    std::optional<int> cur_group;
    bool isleizhu = false;
    int other_pos = 0;
    Seat champion;
    View view = View::Groups;
    Timer phase_update;
    Timer redraw_later;

    Request<Base_pb::Int32IDValue> phase_request;
    Request<LogicMsg_pb::TourPlayerInfoList> list_request;
    Request<LogicMsg_pb::TourPlayerInfoList> draw_request;
    Request<LogicMsg_pb::TourPlayerInfo> champion_request;
    Request<> buy_request;
    Request<ConfigMsg_pb::MissionRewardList> gift_request;
};

}  // namespace korvane
