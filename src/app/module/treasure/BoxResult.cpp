#include "app/module/treasure/BoxResult.h"

#include "app/config/Lang.h"
#include "app/protobuf/config/Reward.pb.h"

namespace korvane {

BoxResult::BoxResult(DrawResultArgs& args, bool rows_of_six)
    : DrawResult({.name = DrawResultArgs::kScreen,
                  .drawn = std::move(args.drawn),
                  .owned_guns = std::move(args.owned_guns),
                  .rows_of_six = rows_of_six}),
      title_name(std::move(args.title)),
      need_price(std::move(args.need_price)),
      box_draws(args.draws) {}

void BoxResult::showTexts() {
    title->setRich(title_name);
    money_text->setRich(need_price);
    bt_more->title(LANG("MIlITARYBOX_MORE"));
}

int BoxResult::boxDraws(int most_for_one) const {
    // The price line shows the price of the draw that was bought, so again buys that one; the entries guess only
    // when the opener did not say.
    if (box_draws > 0) return box_draws;
    return count() > most_for_one ? 10 : 1;
}

std::vector<DrawnItem> BoxResult::entriesOf(const ConfigMsg_pb::MissionRewardList& reply) {
    std::vector<DrawnItem> entries;
    for (const auto& entry : reply.list()) entries.push_back({entry.type_id(), static_cast<int>(entry.num())});
    return entries;
}

}  // namespace korvane
