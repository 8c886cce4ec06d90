#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/face/Request.h"
#include "app/global/Record.h"
#include "app/helper/links/ItemArgs.h"
#include "app/protobuf/logic/Hero.pb.h"
#include "app/protobuf/logic/Item.pb.h"
#include "engine/scene/Layer.h"
#include "engine/widget/Button.h"
#include "engine/widget/Text.h"

namespace korvane {

class PropertyView;

/// How the bag opened the panel, and what its chooser actions call back.
struct BagDetailOptions {
    /// The hero whose slot the bag chooses for; the panel then puts a piece on.
    std::optional<std::int64_t> hero_id;
    /// The piece by whose slot the bag was filtered.
    std::optional<int> item_id;
    /// A piece is worn in that slot: showing an item then starts no tutorial step.
    bool item_infor_left = false;
    bool is_fenjie = false;
    std::shared_ptr<SplitChoice> choose_fenjie;
    /// The accessory chooser's confirmation, which the action button then calls instead of putting on.
    Answer<void()> call_back;
    /// In the split chooser: ticks or unticks a piece, and leaves with the list.
    Answer<void(const LogicMsg_pb::ItemInfo&)> back_gou;
    Answer<void()> on_back;
};

/// One item of the bag, with the actions that fit it: sell, use, compose, put a piece on, confirm accessories to
/// feed, tick pieces to split; or, on its own in a pop-up, nothing but closing.
class BagDetail : public Layer {
public:
    enum class Kind { Other = 0, Equip = 4 };

    explicit BagDetail(BagDetailOptions options = {});

    /// `single` is the stand-alone view; `ticked` that the item's cell carries the split tick.
    void showItem(const LogicMsg_pb::ItemInfo& item, bool single = false, bool ticked = false);
    /// The chooser's action: 1 puts the piece on, 4 confirms accessories.
    void setEquipVisible(int kind);
    /// A split tick of the piece on show was set, in `slot`, or cleared.
    void showItemFen(bool ticked);
    /// Lights a row of five stars for an accessory's star count, in tiers of five.
    static void showStar(Node& panel, int star);

    Ref<Button> actionButton() const { return btn_wash; }
    const Record<LogicMsg_pb::ItemInfo>& shown() const { return item_info; }

protected:
    void onEnter() override;

private:
    void showPanel(int tab);
    void showContentPanel(Kind kind, int tab);
    void showProperity();
    /// On its own, the panel gives its description and attribute list the width of its frame.
    void widen(bool on);
    void checkGuide();

    void onBtnSale(Ref<Widget> button);
    void onBtnUse();
    void onBtnComposite();
    void onBtnFen();
    void onBtnWash(Ref<Widget> button);
    /// The captions of the split buttons, which confirm in the split chooser and sell elsewhere.
    void showFenjie();
    void itemPutOn(const LogicMsg_pb::MercenaryInfo& hero);
    void onItemsChanged();

    BagDetailOptions options;
    /// The item on show: the stack as the items' records hold it, or the record that the opener gave where they hold
    /// none of it (another player's, a reward's).
    Record<LogicMsg_pb::ItemInfo> item_info;
    /// Whether the items' records hold it, so that the panel follows it there.
    bool held = false;
    bool is_special = false;
    bool single = false;
    /// Where the score stands below a level line.
    double score_y = 0;
    /// The areas that the stand-alone view widens, with their left edges and widths in the bag.
    struct Span {
        Ref<Node> node;
        double x = 0;
        double width = 0;
    };
    std::vector<Span> wide_areas;

    Ref<Node> img_bg;
    Ref<Node> comm_item_bg;
    Ref<Text> label_name;
    Ref<Node> base_panel;
    Ref<Node> equip_panel;
    Ref<Button> btn_fen;
    Ref<Button> btn_wash;
    Ref<PropertyView> property;

    Request<LogicMsg_pb::MercenaryInfo> put_on;
    Request<LogicMsg_pb::MercenaryInfo> put_on_special;
};

}  // namespace korvane
