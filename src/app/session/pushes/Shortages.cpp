/*
 * Turns an error about something missing into a popup with the ways to get it. A missing item
 * takes its topic from the id in the reply's body; other shortages are looked up by error code in
 * a fixed table. Both paths end in `openWays`, and an error that fits neither is ignored.
 */
#include <algorithm>

#include "app/config/Lang.h"
#include "app/csv/rows/FunctionGuideRow.h"
#include "app/csv/rows/ItemRow.h"
#include "app/helper/links/LinkHelper.h"
#include "app/helper/links/ResourceWaysPopup.h"
#include "app/protobuf/GameError.pb.h"
#include "app/session/pushes/Pushes.h"

namespace korvane::pushes {
namespace {

using namespace GameError_pb;

/// Any row of `functionguide` tells which items have a column there.
constexpr int kSampleGuideRow = 1000;

struct Shortage {
    int error;
    /// A column of `functionguide`.
    const char* topic;
    const char* title_key;
};

// Holds one row for each error code, as the search stops at the first match.
constexpr Shortage kShortages[]{
    {ERROR_MONEY_NOT_ENOUGH, "no_money", "RESOURCSE_COIN"},
    {ERROR_POINT_NOT_ENOUGH, "no_point", "RESOURCSE_POINT"},
    {ERROR_CONTRIBUTION_NOT_ENOUGH, "no_teamoffer", "RESOURCSE_LEAGUE"},
    {ERROR_ENERGY_NOT_ENOUGH, "no_energy", "RESOURCSE_ENERGY"},
    {ERROR_PLAYER_LEVEL_LESS, "no_lv", "RESOURCSE_CORPLV"},
    {ERROR_CARRIER_LEVEL_LOW, "carrier_up", "RESOURCSE_CARRYLV"},
    {ERROR_HERO_LEVEL_LOW, "hero_up", "RESOURCSE_HEROLV"},
    {ERROR_CARRIER_PIECE_LESS, "carrier_piece", "RESOURCSE_CARRYFRAG"},
    {ERROR_BULLET_SHELL_NOT_ENOUGH, "no_shell", "RESOURCSE_SHELL"},
    {ERROR_FACTORY_RES_NOT_ENOUGH, "no_factory", "RESOURCSE_FACTORY"},
    {ERROR_LESS_POS_UP_STONE, "no_part", "RESOURCSE_PART"},
    {ERROR_CARRIER_QUALITY_ITEM, "carrier_cpu", "RESOURCSE_CARRY_CPU"},
};

void openWays(std::string topic, std::string title) {
    // The popup may be null, so it is named only when there is one.
    if (const auto popup = helper::links::toGetResourceWays(std::move(topic), std::move(title))) {
        popup->name(ResourceWaysPopup::kOfShortage);
    }
}

void offerItem(const std::string& error_body) {
    Base_pb::StringMsg error;
    if (!error.ParseFromString(error_body)) return;
    // The item id travels in the `level` field of the message. With 1005 there, the topic becomes
    // `item_1005`, and the popup opens only if the item has a row and the guide has that column.
    const int item_id = error.level();
    const auto topic = fmt::format("item_{}", item_id);
    const auto guide = csv<FunctionGuideRow>(kSampleGuideRow);
    const auto item = csv<ItemRow>(item_id);
    if (item && guide && guide->cell(topic)) openWays(topic, item->name());
}

}  // namespace

void offerWaysToGet(const Reply& reply) {
    if (reply.error == ERROR_ITEM_NOT_ENOUGH) return offerItem(reply.body);
    const auto* shortage = std::ranges::find(kShortages, reply.error, &Shortage::error);
    // The end of the array means that the error tells of no listed shortage, and it must not be
    // dereferenced.
    if (shortage != std::end(kShortages)) openWays(shortage->topic, LANG(shortage->title_key));
}

}  // namespace korvane::pushes
