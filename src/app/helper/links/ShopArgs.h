#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/Prelude.h"
#include "app/protobuf/config/ConfigEnums.pb.h"

namespace korvane {

struct ShopHubArgs {
    static constexpr auto kScreen = "ShopScene";
    /// Where the back button leads; the city without one.
    std::optional<std::string> back_scene;
    /// The shop to open at once, past the chooser.
    std::optional<ConfigMsg_pb::ShopTypes> shop_type;
    /// The hero whose sheet the back button returns to.
    std::optional<std::int64_t> hero_id;
};

struct ShopArgs {
    static constexpr auto kScreen = "ShopLayer";
    ConfigMsg_pb::ShopTypes type = ConfigMsg_pb::SHOP_TYPE_NICE;
    /// It was opened by itself and not from the hub.
    bool single_open = true;
    /// Without the other shops' tabs.
    bool show_only = false;
};

struct TreasureArgs {
    static constexpr auto kScreen = "TreasureScene";
    /// The hero to whose sheet the back button leads.
    std::optional<std::int64_t> hero_id;
};

/// An item and its count, as a draw gives it or a preview lists it.
struct DrawnItem {
    int id = 0;
    int count = 0;
};

/// The result of a draw, for four features, each with its own; `type` says whose draw it shows and repeats.
struct DrawResultArgs {
    static constexpr auto kScreen = "TreasureLayer";
    /// The weapon chest's type, 1 to 3.
    enum Type { LuckyWheel = -1, PremiumBox = -2, ScoreBox = -3 };

    int type = 1;
    std::vector<DrawnItem> drawn;
    /// Markup; the chests make their own.
    std::string title;
    /// The lucky wheel's ten-spin, the premium box's refresh.
    Answer<void()> call_back;
    /// Markup of the boxes' price line.
    std::string need_price;
    /// The boxes: how many draws were bought, which again buys once more at the price shown. A draw can give more
    /// entries than it had draws, so the entries cannot tell.
    int draws = 0;
    /// The kinds of gun that the player had when the draw was asked for, which tell new guns from pieces.
    std::set<int> owned_guns;
    /// The chest screen's: after each reply, on OK, and on OK during its tutorial steps.
    Answer<void()> on_redraw;
    /// The score box's: after each end of a draw made again, a refusal as well as a reply.
    Answer<void()> on_drawn;
    Answer<void()> on_sure;
    Answer<void()> on_guide_back;
};

/// What a chest can give: the chest's type, 1 to 3, or 4 with a list of its own whose first entry is left out.
struct TreasurePreArgs {
    static constexpr auto kScreen = "TreasurePre";
    static constexpr int kGivenList = 4;

    int type = 1;
    std::vector<DrawnItem> reward_list;
};

struct MilitaryBoxArgs {
    static constexpr auto kScreen = "MilitaryBoxScene";
};

struct TimeBoxArgs {
    static constexpr auto kScreen = "SpecailBoxScene";
};

struct TicketArgs {
    static constexpr auto kScreen = "TicketScene";
};

struct ChargeArgs {
    static constexpr auto kScreen = "ChargeMainLayer";
    enum class View { TopUp = 1, Vip };
    View view = View::TopUp;
    std::optional<int> vip_level;
};

struct FirstPayArgs {
    static constexpr auto kScreen = "FristChargeLayer";
    Answer<void()> on_close;
};

struct OneBuyArgs {
    static constexpr auto kScreen = "OneBuyLayer";
    Answer<void()> on_close;
};

struct LimitMallArgs {
    static constexpr auto kScreen = "LimitMall";
};

struct CashMallArgs {
    static constexpr auto kScreen = "CashMall";
};

}  // namespace korvane
