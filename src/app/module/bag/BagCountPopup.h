#pragma once

#include "app/face/PopupLayer.h"
#include "app/global/Record.h"
#include "app/protobuf/logic/Item.pb.h"
#include "engine/widget/Panel.h"

namespace korvane {

/// The base of the pop-ups that act on a count of one stack: the item at the top, and a count that plus, minus and
/// max keep between 1 and an upper bound, which wins when it is lower. It follows its stack in the session's items, so
/// that a count that a push or another screen changes bounds it at once.
class BagCountPopup : public PopupLayer {
public:
    static constexpr int kMaxStep = 99'999'999;

    int count() const { return num; }
    int upper() const { return upper_bound; }
    /// Plus, minus or max: n = min(upper, max(1, n + step)).
    void step(int by);

protected:
    BagCountPopup(LogicMsg_pb::ItemInfo item, const char* layout, PopupOptions popup = {});

    /// The stack as the items' records hold it now; as it was given where they hold none of it.
    const LogicMsg_pb::ItemInfo& stack() const { return *held; }
    /// Draws what the pop-up shows of its stack and bounds the count by it: when it is made, and again after each
    /// change of the items.
    virtual void showStack() = 0;
    /// Sets the bound: the count starts at 1, or at 0 when the bound is 0, and is kept within it after.
    void setUpper(int bound);
    /// Shows the count wherever the pop-up shows it.
    virtual void showCount() = 0;
    virtual void onBtnOk() = 0;
    virtual void onBtnCancel() { removeFromParent(); }
    /// Whether plus may go on to `next`; a fragment refuses beyond what is held.
    virtual bool allowPlus(int /*next*/) { return true; }
    void showItemTop(int item_id);

    Ref<Panel> root;
    Ref<Node> img_bg;

private:
    Record<LogicMsg_pb::ItemInfo> held;
    int num = 1;
    int upper_bound = 1;
};

}  // namespace korvane
