#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "app/face/Request.h"
#include "app/helper/links/ShopArgs.h"
#include "app/net/Reply.h"
#include "engine/scene/Layer.h"
#include "engine/widget/Button.h"
#include "engine/widget/Text.h"

namespace Base_pb {
class Int32IDValueArray;
}

namespace korvane {

class ChestResult;

/// The weapon chests: the coin, diamond and equipment chest side by side, each with its single and ten draws, its
/// countdown to a free draw, the draws left to its tenth and its preview. A draw drops the chest from a plane and
/// opens it on the draw-result pop-up, whose again and OK work with this screen. What a draw costs is the server's.
class TreasureScene : public Layer {
public:
    explicit TreasureScene(TreasureArgs args);

    /// The three chests: coin, diamond and equipment, by their type less one.
    struct Chest {
        int type = 0;
        Ref<Widget> panel;
        Ref<Button> buy_one;
        Ref<Button> buy_ten;
        Ref<Text> time;
        Ref<Text> price_one;
        /// Seconds to the free single draw, counted down here and read again at every `init`.
        int seconds = 0;
        double home_x = 0;
    };

    /// Re-reads the timers and badges from the flags; the result pop-up calls it after its replies.
    void init();
    const Chest& chest(int type) const { return chests.at(type - 1); }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void wireChest(int type, const char* panel, const char* preview);
    void initRightEffect(Ref<Node> picture);
    void setDayTimes();
    void setTickets();
    void onTimeLast(int type);
    void comeAnimation();
    void backAnimation();
    void onBack();
    void onBtnDraw(int type, int draws);
    /// Remembers the chest and the count of the draw asked for.
    void setIdValue(int type, int draws);
    void onBtState();
    void gray_treasure(bool on);
    void onOpenTreasure(const Base_pb::Int32IDValueArray& reply);
    void showCounts();
    void openTreasureAnimation();
    /// Gives the draw buttons back and starts the drop, once the chests are away.
    void playAnimation();
    void treasureAnimation();
    /// The chest's skeleton in a panel that a touch opens at once.
    Ref<Widget> makeArmature();
    void onBtnOpenAnimation();
    void moveAnimation();
    void openAnimation();
    void onBtnSure();
    void onGuideBack();
    void GuideCheck();
    void guideHighlight();

    std::optional<std::int64_t> hero_id;
    bool open_next = false;
    int id = 0;
    int value = 0;
    std::vector<DrawnItem> id_list;
    /// The kinds of gun held when the last draw was asked for.
    std::set<int> owned_guns;
    bool check_guide = false;
    bool lock_animation = true;
    std::array<Chest, 3> chests;
    Ref<Node> root;
    Ref<Node> top_bar;
    Ref<Node> yin;
    Ref<Node> panel_bg;
    Ref<Node> panel_light;
    Ref<Node> tresure_sprite;
    Ref<Node> sprite_fenji;
    Ref<Node> sprite_light;
    Ref<Text> ticket_one;
    Ref<Text> ticket_ten;
    std::vector<Ref<Text>> day_lines;
    Ref<ChestResult> treasure_layer;
    Request<Base_pb::Int32IDValueArray> draw;
};

}  // namespace korvane
