#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "app/config/Module.h"
#include "app/protobuf/config/ConfigEnums.pb.h"

namespace korvane {

/// A shop of the tab strip: its type, the key of its title and gate, and its gate.
struct ShopTab {
    ConfigMsg_pb::ShopTypes type;
    std::string_view key;
    /// None for a shop without a level gate.
    std::optional<Module> gate;
};

/// The shops in the order of the tab strip.
std::span<const ShopTab> shopTabs();
const ShopTab* shopTabOf(int shop_type);

/// Whether the shop may be shown now: its gate, the black market's hour, the guild. A refusal says why.
bool shopTabCheck(const ShopTab& tab);

}  // namespace korvane
