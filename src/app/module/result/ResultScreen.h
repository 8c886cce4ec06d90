#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/face/PopupLayer.h"
#include "app/helper/ui/ItemIcon.h"
#include "app/protobuf/logic/Table.pb.h"
#include "engine/widget/Bar.h"
#include "engine/widget/ListView.h"

namespace korvane {

/// The base of the pop-ups that end a battle: their entrances, their reward icons and the way back to the game.
class ResultScreen : public PopupLayer {
protected:
    using ResultRow = LogicMsg_pb::BattleResultRow;
    using Rewards = ConfigMsg_pb::MissionRewardList;

    /// What a cross-server challenge shows when its result names no merit for the player.
    static constexpr int kDefaultMerit = 60;
    /// Each sliding icon keeps the OK button away for this long.
    static constexpr double kSecondsPerIcon = 0.2;
    /// Icons beyond these many come with the last, so that a long list keeps nobody waiting.
    static constexpr int kMostSlidingIcons = 10;

    struct IconLook {
        double scale = 1;
        /// Equipment, guns, carriers and their pieces get the quality light.
        bool light = false;
        bool name = false;
    };
    struct Slide {
        double distance = 600;
        double first_delay = 1;
        double interval = 0.15;
    };

    explicit ResultScreen(std::string_view layout);

    /// Leaves for the scene that was named when the battle started.
    virtual void onBtnOK();
    static void backToScene(std::string_view name);

    template <class T = Node>
    Ref<T> get(std::string_view path) const {
        return main_node->child<T>(path);
    }
    /// Plain text, never markup, so it is safe for the names of players.
    static void setText(Ref<Node> label, std::string text);
    static void setText(Ref<Node> label, std::int64_t number) { setText(label, std::to_string(number)); }
    /// A stage without a row keeps the layout's title.
    void showStageName(std::string_view label, int pass_id);
    static int wholeSeconds(int milliseconds) { return milliseconds / 1000; }

    void dropIn();
    void celebrate();
    void launchFireworks();
    /// The rays that turn behind the banner of a victory.
    void shine();
    void showOkAfter(double seconds);
    /// How long that many sliding icons keep the OK button away.
    static double slidingSeconds(int icons) { return kSecondsPerIcon * std::clamp(icons, 0, kMostSlidingIcons); }

    /// Each returns what it has added, for `slideIn`.
    static Ref<Node> addIcon(Ref<ListView> list, int item_id, std::int64_t count, const IconLook& look);
    static std::vector<Ref<Node>> addIcons(Ref<ListView> list, const Rewards& rewards, const IconLook& look);
    static void slideIn(const std::vector<Ref<Node>>& icons, const Slide& slide);

    /// How much of `needed` has been reached; 0 when nothing is needed.
    static double percentOf(int reached, int needed) { return needed > 0 ? 100.0 * reached / needed : 0; }
    /// Fills the bar once for each level gained, and then to `percent`, if there is one.
    static void fillLevelBar(Ref<Bar> bar, double delay, std::int64_t levels, std::optional<double> percent);

    Ref<Panel> main_node;
};

}  // namespace korvane
