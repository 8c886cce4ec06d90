#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/component/RecordView.h"
#include "app/face/PopupLayer.h"
#include "app/face/Request.h"
#include "app/global/Record.h"
#include "app/module/equip/EquipEnhancePanel.h"
#include "app/module/equip/EquipRefinePanel.h"
#include "app/module/equip/EquipScene.h"
#include "app/protobuf/logic/Hero.pb.h"
#include "app/protobuf/logic/Item.pb.h"
#include "engine/base/Scheduler.h"
#include "engine/render/Picture.h"

namespace korvane {

class PageArrow;
class PropertyView;

/// The workshop of one slot of a hero's: the piece on it and the bag's pieces that fit, to put on, compare or take
/// off; for a regular slot the panels that enhance the slot and refine the piece, and the way to raise its quality;
/// for an accessory its star-up. Arrows step to the hero's other filled slots of the same kind.
class EquipAll : public PopupLayer {
public:
    /// The slot; what it holds is read from the hero's record.
    struct Options {
        int index = 1;
        std::int64_t hero_id = 0;
        /// Told what is open over the sheet as the panel opens the comparison, puts a piece on or takes one off.
        Answer<void(EquipState state)> on_state;
        /// Told the slot that the arrows step to, the compose cell's tap, and the quality-up asked for a slot, which
        /// takes the panel's place.
        Answer<void(int slot)> on_slot;
        Answer<void()> on_compose;
        Answer<void(int slot)> on_rise;
    };
    explicit EquipAll(Options options);

    enum class Tab { Enhance, Refine, Detail };
    /// The right-hand panel that shows; absent for an accessory.
    std::optional<Tab> shownPanel() const { return shown_panel; }
    bool autoEnhancing() const { return is_in_auto; }
    /// What the screen has open over the sheet now: the comparison closes once the state has left it, as its back
    /// button does.
    void followState(EquipState state);
    /// The piece selected in the bag grid, as the grid shows it now: the worn one or a candidate. None once the
    /// candidate has left the bag.
    std::optional<LogicMsg_pb::ItemInfo> choose_item_info() const;

    /// A cell of the bag grid: the compose cell, the worn piece or a candidate.
    struct Cell {
        LogicMsg_pb::ItemInfo piece;
        bool worn = false;
        bool plus = false;
    };

protected:
    void onEnter() override;
    void onExit() override;

private:
    using Grid = RecordView<Cell>;
    /// What the selection stands on: the worn piece, or a candidate by its id, wherever the grid shows it.
    struct Chosen {
        bool worn = false;
        std::int64_t id = 0;
        bool operator==(const Chosen&) const = default;
    };
    static std::optional<Chosen> keyOf(const Cell& cell);

    /// The hero's record as the session holds it now.
    Record<LogicMsg_pb::MercenaryInfo> hero() const;
    bool accessory() const;
    /// What the slot holds in the hero's record: a piece, or for an accessory a record of only its item id; empty
    /// when it holds nothing.
    LogicMsg_pb::ItemInfo worn() const;
    /// After a write of the heroes: draws the slot again when what it holds is not the piece that it was drawn for, as
    /// a star-up, a refinement or a piece put on changes it.
    void followWorn();
    /// The accessory that a star-up has grown, as the hero's record holds it now: its view drawn again.
    void onUpgradeStarRespond();
    Request<LogicMsg_pb::MercenaryInfo, bool>& wearing();
    void onReflashEquip(bool select);
    void onBtnArrow(bool is_left);
    void updateArrows();
    void new_enter();
    void panelShow(Tab tab);
    /// The shown panel's parts come into place from beside and below it.
    void slideIn(Tab tab);
    void initEquip();
    void initShiPin();
    void showTabItems();
    /// The compose cell, the worn piece and the bag's pieces that fit the slot and the hero's level, with empty cells
    /// to fill the rows: what the grid shows after every write of the heroes or the bag.
    std::vector<Cell> cells() const;
    /// The place of the chosen cell, if the grid shows it.
    std::optional<int> chosenPlace() const;
    static void placeInRow(Node& frame, const Widget& cell, int column);
    void fillCell(Widget& cell, const Cell& record, int place) const;
    void onItemClick(const Cell& record, int place);
    /// Glides the selection frame to the cell of the place.
    void moveSelectBox(const Cell& record, int place);
    void setGrayLeft(bool gray_out);
    void checkGuide();
    /// The slot's growth arrows on its tabs, and its badges on its picture and on its detail and quality tabs.
    void drawBadges();

    void onEquipQiang();
    void onEquipJin();
    void onEquipJing();
    void onBtnChange(Ref<Widget> button);
    void onBtnCompare();
    void onBtnDischarge(Ref<Widget> button);
    void onStarUp();
    void itemPutOn(const LogicMsg_pb::MercenaryInfo& changed, const bool& taking_off);

    // The enhance and refine panels.
    void initEquipRight(bool after_reply);
    void onUpgrade();
    void onAutoUpgrade();
    void stopAutoEnhance();
    void onPosUpRespond(const int& pos);
    void initEquipJin();
    void onUpgradeJin();
    void onPosUpRespondJin(const LogicMsg_pb::ItemInfo& refined, const LogicMsg_pb::ItemInfo& before);
    int slotLevel() const;

    Options options;
    Ref<Panel> root;
    Ref<Node> bg;
    /// The hero's filled slots of the panel's kind, by slot.
    std::vector<int> pos_list;
    std::optional<Chosen> selected;
    /// The frame glides to the chosen cell, which shows none until it lands.
    bool gliding = false;
    /// What the slot held when its panels were last drawn, which a write of the heroes is told from.
    std::string drawn_worn;
    bool havePos = false;
    std::optional<Tab> last_panel;
    std::optional<Tab> shown_panel;
    /// Where each part of the right-hand panels rests, read from the layout before any of them moved.
    std::map<Node*, Vec2> homes;
    Ref<Node> panel_Compise;
    Ref<PageArrow> page_arrow;
    Ref<Grid> grid;
    Ref<PropertyView> list_scroll;
    EquipEnhancePanel enhance_panel{{}};
    EquipRefinePanel refine_panel{{}};
    /// The accessory stars as the layout draws them, which the red tier keeps.
    std::vector<Picture> layout_stars;
    int frist_pos = 0;
    int jin_pos = 0;
    bool is_in_auto = false;
    /// The next step of the automatic enhance, which every end of the mode cancels.
    Timer next_auto;
    /// For pieces and for accessories; each knows whether it takes off.
    Request<LogicMsg_pb::MercenaryInfo, bool> put_on;
    Request<LogicMsg_pb::MercenaryInfo, bool> put_on_accessory;
    Request<void, int> enhance;
    Request<LogicMsg_pb::ItemInfo, LogicMsg_pb::ItemInfo> refine;
};

}  // namespace korvane
