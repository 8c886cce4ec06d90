#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "app/face/Request.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/logic/Factory.pb.h"
#include "engine/base/Scheduler.h"
#include "engine/widget/Panel.h"

namespace korvane {

/// The raid's view of another player's base, on the home view's layout: the search under the clouds, the other base
/// in the five slots with the opponent's card, moving on to the next candidate, the attack through the line-up pop-up,
/// and the way home. While it is up, the home view leaves the slots alone.
class FactoryRaidView : public Object {
public:
    static constexpr int kSlots = 5;

    /// What the raid needs of the home view that it stands on.
    struct Home {
        Ref<Panel> root;
        /// The clouds, beside the base: it hides while they are shut.
        Ref<Node> cover;
        /// Where each mine's collect icon rests, by slot from 1.
        std::array<Vec2, kSlots + 1> collect_rest;
        std::function<void()> close_menus;
        /// An opponent is shown: the tutorial may point at the attack.
        std::function<void()> on_opponent;
        /// The player's own base is in the slots again.
        std::function<void()> on_home;
    };

    explicit FactoryRaidView(Home home);

    /// Sends the search and closes the clouds over the base.
    void search();
    /// The search or the opponent is up.
    bool active() const { return raiding; }
    /// An opponent has been shown in this visit.
    bool opponentShown() const { return infor_other; }

private:
    /// The clouds close over the screen, with the home button unless `no_home`, and the searching icon unless
    /// `no_home` alone is given.
    void onBtnBattleAnimation(bool no_home = false, bool keep_icon = false);
    void onBtnBackAnimation();
    void onBtnBattleBack(const Base_pb::Int64Array& list);
    void onBtnCheakBack(const LogicMsg_pb::PlayerAndFactoryInfo& other);
    /// A refused search keeps the clouds, and always a way home under them.
    void onSearchFailed();
    void initOtherData();
    void paintOtherSlots(const LogicMsg_pb::FactoryInfo& base);
    void paintCard();
    void createHeroIcon(Widget& item, bool carrier, int id, int level);
    void onBtnBattleInfor();
    void onBtnBattleNext();
    void onBtnBattleGet();
    void onBtnBackHome(bool from_cover);
    void askOther();
    Ref<Node> slotNode(int slot) const;

    Home home;
    Ref<Panel> root;
    Ref<Node> cover;
    /// The candidates of the last search, and the position from 1 of the one shown.
    std::vector<std::int64_t> battle_array;
    int battle_index = 0;
    std::optional<LogicMsg_pb::PlayerAndFactoryInfo> other_infor;
    /// The player went home: an opponent that arrives later is not painted.
    bool touch_btn_home = false;
    /// An opponent has been shown in this visit.
    bool infor_other = false;
    bool is_open_hero = true;
    bool raiding = false;
    double search_angle = 0;
    Vec2 search_place;
    Request<Base_pb::Int64Array> match;
    Request<LogicMsg_pb::PlayerAndFactoryInfo> other;
    Timer circling;
    Timer painting;
    Timer parting;
};

}  // namespace korvane
