#pragma once

#include <array>
#include <memory>
#include <optional>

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
/// countdown; the mines' stores at the top left. It computes no production: everything shown comes from the last
/// factory record, asked again every 5 s while the home view shows. The raid's view of another base stands on the
/// same slots, and the home view waits while it is up.
class FactoryMainLayer : public Layer {
public:
    static constexpr int kSlots = 5;
    /// Slot 1 holds the main building; the mines, from slot 2 on, are the buildings from id 1000 on.
    static constexpr int kMainSlot = 1;
    static constexpr int kFirstMineId = 1000;
    /// The slot of a mine's building; none for an id outside the four mines, however far outside.
    static std::optional<int> mineSlot(int building_id);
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
    /// Takes the build_infor of a record, and the lines too unless told to keep them.
    void takeRecord(const LogicMsg_pb::FactoryInfo& info, bool with_lines = true);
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

    bool hasBoxWaiting() const;
    const Building* building(int slot) const;
    Ref<Node> slotNode(int slot) const;

    Ref<Panel> root;
    std::optional<LogicMsg_pb::FactoryInfo> record;
    /// By slot, from 1; absent where the record lacks the building.
    std::array<std::optional<Building>, kSlots + 1> build_infor;
    /// The box-making lines of the last record that had them; a collect's answer keeps them.
    LogicMsg_pb::ProductLineList build_line;
    /// By slot: upgrading, and the seconds left and in all of its upgrade (-1 when none runs).
    std::array<bool, kSlots + 1> is_up{};
    std::array<std::int64_t, kSlots + 1> time_dis{-1, -1, -1, -1, -1, -1};
    std::array<std::int64_t, kSlots + 1> time_all{-1, -1, -1, -1, -1, -1};
    /// The slot last tapped.
    int index_tag = 0;
    struct MenuPlaces {
        std::array<Vec2, 4> buttons;
        Vec2 title;
    };
    std::array<MenuPlaces, kSlots + 1> menu_places;
    /// The slots whose run-out upgrade has been asked about once.
    std::array<bool, kSlots + 1> asked{};
    std::optional<int> menu_open;
    bool main_menu_opened = false;
    /// Where each mine's collect icon rests between its bobs.
    std::array<Vec2, kSlots + 1> collect_rest;
    /// The store of the slot collected, as shown when it was collected.
    std::array<int, kSlots + 1> collected_shown{};

    Request<LogicMsg_pb::FactoryInfo> info;
    Request<LogicMsg_pb::FactoryInfo> poll;
    Request<LogicMsg_pb::FactoryInfo, int> collect;
    Request<LogicMsg_pb::FactoryInfo> boost;
    Timer poll_timer;
    Timer tick_timer;

    std::unique_ptr<FactoryRaidView> raid;
};

}  // namespace korvane
