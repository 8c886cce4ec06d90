/*
 * Fits the shared draw pop-up to the weapon chests: it builds the price line from the player's
 * current flags and tickets, and sends another draw of the same chest and size. The reply becomes
 * a list of entries that the base class reveals afresh, and a failed request brings the buttons
 * back.
 */
#include "app/module/treasure/ChestResult.h"

#include "app/comm/TreasureRules.h"
#include "app/config/Lang.h"
#include "app/global/CommManager.h"
#include "app/global/ItemManager.h"
#include "app/global/PlayerManager.h"
#include "app/module/treasure/DrawReveal.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/Base.pb.h"
#include "app/protobuf/GameCmd.pb.h"

namespace korvane {

ChestResult::ChestResult(DrawResultArgs args)
    : DrawResult({.name = kName, .drawn = std::move(args.drawn), .owned_guns = std::move(args.owned_guns)}),
      type(args.type),
      on_redraw(std::move(args.on_redraw)),
      on_sure(std::move(args.on_sure)),
      on_guide_back(std::move(args.on_guide_back)),
      chest_draw(this, GameCmd_pb::ITEM_OPEN_TREASURE, &ChestResult::onReply) {
    chest_draw.onFailure([this](RequestEnd) { onRefused(); });
}

void ChestResult::showTexts() {
    const int n = count();
    // Chest names exist for types 1 to 3, so another type takes the nearest one's name.
    const auto chest = LANG(fmt::format("TREASURE_NAME_1{}", std::clamp(type, 1, 3)));
    title->setRich(LANG("TREASURE_TITLE_1", {{"name", fmt::format("{}{}", chest, n)}}) + LANG("TREASURE_TITLE_2"));
    const auto& flags = state::player().getPlayerFlag();
    money_text->setRich(chestPriceLine({
        .type = type,
        .draws = n >= 10 ? 10 : 1,
        .one_draw_tickets = static_cast<int>(state::item().getItemNum(kOneDrawTicket)),
        .ten_draw_tickets = static_cast<int>(state::item().getItemNum(kTenDrawTicket)),
        .free_due = treasureFreeDue(flags, type, state::comm().serverTime()),
        .coin_draws_today = flags.treasure_times_1(),
    }));
}

void ChestResult::buyAgain() {
    awaitAgain(chest_draw.send(PROTO<Base_pb::Int32IDValue>(type, count())));
}

void ChestResult::onOk() {
    // The tutorial's callback goes first, and the ordinary one follows in either case.
    if (guideAtEnd() && on_guide_back) on_guide_back();
    if (on_sure) on_sure();
}

void ChestResult::onReply(const Base_pb::Int32IDValueArray& reply) {
    std::vector<DrawnItem> drawn;
    for (const auto& entry : reply.array()) drawn.push_back({entry.id(), entry.value()});
    redraw(std::move(drawn));
    // Told after the new reveal has been started, for again only and not for the first draw.
    if (on_redraw) on_redraw();
}

}  // namespace korvane
