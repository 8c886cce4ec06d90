#pragma once

#include <optional>

#include "app/global/Record.h"
#include "app/protobuf/logic/Item.pb.h"

namespace korvane {

struct BagArgs {
    static constexpr auto kScreen = "BagScene";
    std::optional<int> selected_item;
};

struct BagChoseArgs {
    static constexpr auto kScreen = "BagChose";
    Record<LogicMsg_pb::ItemInfo> item;
};

struct MeltShopArgs {
    static constexpr auto kScreen = "MeltShopScene";
};

}  // namespace korvane
