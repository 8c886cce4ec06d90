#pragma once

#include <set>
#include <vector>

#include "app/helper/links/ShopArgs.h"
#include "app/system/PopupLayer.h"
#include "app/system/Request.h"
#include "engine/widget/Button.h"
#include "engine/widget/Text.h"

namespace Base_pb {
class Int32IDValueArray;
}
namespace ConfigMsg_pb {
class MissionRewardList;
}

namespace korvane {

/// What a draw gave: the items fly in one by one, a gun with a reveal of its own, and a gun that the player had
/// before, or that came earlier in the same draw, as its pieces. Again repeats a draw of the same size once the last
/// icon is placed; OK closes. The chests, the lucky wheel and the two boxes share it.
class TreasureLayer : public PopupLayer {
public:
    /// The name under which the chest screen keeps it.
    static constexpr auto kOnChests = "treasure_layer";
    static constexpr auto kOnBoxes = "TreasureLayer";
    static constexpr int kMostIcons = 20;

    explicit TreasureLayer(DrawResultArgs args);

    const std::vector<DrawnItem>& shown() const { return drawn; }
    /// Every icon of the draw is placed and the buttons are back.
    bool revealed() const { return !lock_next.empty() && lock_next.back(); }
    /// The guns that this reveal found new, in its order.
    const std::vector<int>& newGuns() const { return trueGunList; }
    /// The again button: another draw of the same size, once every icon is placed; nothing before.
    void again() { onBtnMoreOnce(); }

protected:
    void onEnter() override;

private:
    bool isChest() const { return type >= 1; }
    int count() const { return static_cast<int>(drawn.size()); }

    void init();
    void showTexts();
    /// The backdrop of the prizes, as large as the rows that it holds.
    void fitPrizes();
    void showFreeDraw();
    void openAnimation(int index);
    void placeIcon(int index);
    void onAnimation(int index);
    void onGunShown(int index, int serial);
    void onLayerEvent();
    void onOnceAnimation();
    void comeAnimation();
    /// The buttons and the price line go 200 points down: at once, or in 0.2 s.
    void backAnimation2();
    void backAnimation();
    void moveButtonsAway(bool at_once);
    Vec2 slotOf(int index) const;
    std::string slotName(int index) const;
    Ref<Node> getItem(int item_id, int count) const;

    void onBtnMoreOnce();
    int boxDraws(int most_for_one) const;
    void onBtnSure();
    void onChestReply(const Base_pb::Int32IDValueArray& reply);
    void onBoxReply(const ConfigMsg_pb::MissionRewardList& reply);
    void onRefused();
    void runAnimation();
    void endStartAnimation();

    int type;
    std::vector<DrawnItem> drawn;
    std::set<int> owned_guns;
    std::string title_name;
    std::string need_price;
    int box_draws;
    std::function<void()> call_back;
    std::function<void()> on_redraw;
    std::function<void()> on_sure;
    std::function<void()> on_guide_back;

    /// An entry's icon stands in its slot.
    std::vector<bool> lock_next;
    /// An entry's gun has had its reveal.
    std::vector<bool> shown_gun;
    /// A gun is on show and waits to be sent to its slot.
    bool lock = false;
    int index_id = 0;
    /// The premium box places the rest of its row at once.
    bool close_animation = false;
    std::vector<int> trueGunList;
    /// Counts the reveals, so that a late timer leaves a newer one alone.
    int serial = 0;
    /// The premium box's opening chest.
    Ref<Node> start_chest;

    Ref<Node> root;
    Ref<Widget> panel_bg;
    Ref<Text> title;
    Ref<Node> title_frame;
    Ref<Node> money;
    Ref<Text> money_text;
    Ref<Button> bt_more;
    Ref<Button> bt_sure;
    Ref<Text> owned_text;
    Ref<Text> gun_name;
    Ref<Node> panel_star;
    Vec2 more_pos;
    Vec2 sure_pos;
    Vec2 money_pos;
    Size display;

    Request<Base_pb::Int32IDValueArray> chest_draw;
    Request<ConfigMsg_pb::MissionRewardList> premium_draw;
    Request<ConfigMsg_pb::MissionRewardList> score_draw;
};

}  // namespace korvane
