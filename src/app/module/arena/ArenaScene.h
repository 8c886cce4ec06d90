#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/component/DockView.h"
#include "app/face/Request.h"
#include "app/helper/links/ContestArgs.h"
#include "app/module/arena/ArenaFinals.h"
#include "app/protobuf/config/Reward.pb.h"
#include "app/protobuf/logic/Arena.pb.h"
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
    using Groups = DockView<Seats>;
    using SeatRows = DockView<Seat>;

    explicit ArenaScene(TournamentArgs args);

    std::optional<int> phase() const { return current_phase; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    enum class View { Groups, Seats, GroupPairing, Semifinals, SemifinalPairing, Final, Champion };

    void onPhaseUpdate();
    /// The time left of the phase, from the kept end.
    void showPhaseTime();
    void onPhaseResp(const Base_pb::Int32IDValue& reply);
    void changePhase();
    void dropPhaseViews(int from, int to);
    void onBack();
    void showView(View view);

    void onLeizhuResp(const LogicMsg_pb::TourPlayerInfoList& list);
    void onDrawResp(const LogicMsg_pb::TourPlayerInfoList& list);
    void onChampionResp(const LogicMsg_pb::TourPlayerInfo& champion);
    void onLeizhuChangeResp(const Seat& record);
    void onLeizhuGoneChangeResp(const Base_pb::StringMsg& notice);
    /// The tries left, and the seats' betting while it runs, each after every change of the flags.
    void playerFlagNotify();
    void onQuizResp();
    void addTimesResp();
    void onGetGift(const ConfigMsg_pb::MissionRewardList& rewards);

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
    void setChampion();
    void onItemClick(int index);
    void onItemClickSign(int index);
    void onItemClick2(int index);
    Seat* findSeat(int pos);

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
    /// When the phase was last asked for again because its end had passed, on the server's clock.
    std::int64_t phase_asked_at = 0;
    std::optional<std::vector<Seats>> leizhu_list;
    std::vector<Seats> draw_list;
    std::optional<int> cur_group;
    bool isleizhu = false;
    int other_pos = 0;
    Seat champion;
    View view = View::Groups;
    Timer phaseUpdate;
    Timer redraw_later;
    ArenaFinals finals{*this};

    Request<Base_pb::Int32IDValue> phase_request;
    Request<LogicMsg_pb::TourPlayerInfoList> list_request;
    Request<LogicMsg_pb::TourPlayerInfoList> draw_request;
    Request<LogicMsg_pb::TourPlayerInfo> champion_request;
    Request<> buy_request;
    /// The seat pop-up's challenge, which it sends as it closes.
    Request<> challenge;
    Request<ConfigMsg_pb::MissionRewardList> gift_request;
};

}  // namespace korvane
