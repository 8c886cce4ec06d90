#pragma once

#include <array>
#include <memory>
#include <optional>

#include "app/comm/FactorySlots.h"
#include "app/face/Request.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/logic/Factory.pb.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Layer.h"
#include "engine/widget/Panel.h"

namespace korvane {

class FactoryRaidView;

/// The factory base's home view: the main building and the four mines in their five slots, each with a menu that
/// opens over it, its upgrade countdown and, for a mine, the collect icon over a full store and the boost's
/// countdown; the mines' stores at the top left. It computes no production: everything shown comes from the session's
/// factory record, which its answers go into and which it asks for again every 5 s while the home view shows, and it
/// paints whenever that record changes. The raid's view of another base stands on the same slots, and the home view
/// waits while it is up.
class FactoryMainLayer : public Layer {
public:
    static constexpr int kSlots = factory::kLastSlot;
    static constexpr int kMainSlot = factory::kMainSlot;
    /// The kinds of resource that the mines make.
    static constexpr int kResources = 4;
    /// The cross-fade into the box screen.
    static constexpr double kFade = 0.3;

    FactoryMainLayer();
    ~FactoryMainLayer() override;

protected:
    void onEnter() override;

private:
    using Building = LogicMsg_pb::BuildingInfo;

    void onGetFactoryInfor(const LogicMsg_pb::FactoryInfo& info);
    /// The slots, the stores and the countdowns from the session's record, unless another base stands in the slots.
    void repaint();
    void initData();
    void initRes();
    /// The countdowns from a fresh record, the boosts' animations, and the 1 s tick started again.
    void upRule();
    /// Countdowns and bars from the server's clock; asks for the record once when an upgrade runs out.
    void onTimeLast();
    void checkGuide();

    void onBtnBuild(int slot);
    /// A menu's buttons and title slide between fixed places: where the layout puts them while it is open, and as far
    /// below as they slide while it is closed, so that opening and closing it any number of times moves nothing.
    void keepMenuPlaces(int slot);
    void putMenuClosed(int slot);
    void openMenu(int slot);
    void closeMenu(int slot);
    void closeMenus();
    void onButton(int slot, int button);
    void openUp(int slot, bool detail);
    void onBtnResGet(int slot);
    void onGetResInfor(const LogicMsg_pb::FactoryInfo& info, const int& slot);
    void onGetSpeedInfor(const LogicMsg_pb::FactoryInfo& info);

    // The raids, from the home view.
    void showRaidsLeft();
    void checkRed();
    void startPolling(double period);
    void onBtnBattle();
    /// The player's own base again, from the last record, until the next one comes.
    void onHomeAgain();

    /// The building of a slot in the session's record; null where it lacks the building.
    static const Building* building(int slot);
    Ref<Node> slotNode(int slot) const;

    /// What the screen keeps of one slot.
    struct Slot {
        /// Upgrading, and the seconds left and in all of its upgrade (-1 when none runs).
        bool is_up = false;
        std::int64_t time_dis = -1;
        std::int64_t time_all = -1;
        /// Whether its run-out upgrade has been asked about once.
        bool asked = false;
        /// Where the menu's buttons and title stand while it is open.
        std::array<Vec2, 4> menu_buttons;
        Vec2 menu_title;
        /// Where a mine's collect icon rests between its bobs.
        Vec2 collect_rest;
        /// The store collected, as shown when it was collected.
        int collected_shown = 0;
    };

    Ref<Panel> root;
    /// By slot, from 1.
    std::array<Slot, kSlots + 1> slots;
    std::optional<int> menu_open;
    bool main_menu_opened = false;

    Request<LogicMsg_pb::FactoryInfo> info;
    Request<LogicMsg_pb::FactoryInfo> poll;
    Request<LogicMsg_pb::FactoryInfo, int> collect;
    Request<LogicMsg_pb::FactoryInfo> boost;
    Timer poll_timer;
    Timer tick_timer;

    std::unique_ptr<FactoryRaidView> raid;
};

}  // namespace korvane
