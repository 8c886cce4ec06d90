#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "app/protobuf/config/ConfigEnums.pb.h"

namespace korvane {

struct ShopHubArgs {
    static constexpr auto kScreen = "ShopScene";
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
    std::function<void()> on_close;
};

struct OneBuyArgs {
    static constexpr auto kScreen = "OneBuyLayer";
    std::function<void()> on_close;
};

struct LimitMallArgs {
    static constexpr auto kScreen = "LimitMall";
};

}  // namespace korvane
