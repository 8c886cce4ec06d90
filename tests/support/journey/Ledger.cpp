/*
 * Compares the amounts on screen with the sandbox's role record, and throws through `engine::fail`
 * at the first mismatch. `mark` stores a snapshot of the holdings; the two gain checks take a
 * second one and compare the differences, so the mark has to come before the act that pays out.
 * `expectTopBars` compares present amounts and needs no mark. All of them find the record through
 * `account`, so a player must have signed in.
 */
#include "tests/support/journey/Ledger.h"

#include <algorithm>
#include <vector>

#include <fmt/ranges.h>

#include "app/comm/PicturePaths.h"
#include "app/component/RecordView.h"
#include "app/csv/rows/ItemRow.h"
#include "app/global/PlayerManager.h"
#include "app/text/MyString.h"
#include "engine/base/Error.h"
#include "engine/widget/Image.h"
#include "sandbox/rules/Economy.h"
#include "tests/support/player/Screen.h"

namespace support {

using namespace korvane;

namespace {

// An item without an entry counts as 0. With no mark taken, a gain is therefore the whole holding.
std::int64_t heldOf(const std::map<int, std::int64_t>& amounts, int item) {
    const auto found = amounts.find(item);
    return found == amounts.end() ? 0 : found->second;
}

}  // namespace

std::string Ledger::account() const {
    const auto& name = state::player().account();
    if (name.empty()) engine::fail("no player has signed in");
    return name;
}

std::map<int, std::int64_t> Ledger::holdings() {
    std::map<int, std::int64_t> held;
    // The callback changes nothing; `edit` is used because it hands over the role that
    // `amountOwned` reads.
    sandbox.edit(account(), [&](sandbox::Role& role) {
        for (const auto& row : csvAll<ItemRow>()) held[row->item_id()] = sandbox::amountOwned(role, row->item_id());
    });
    return held;
}

void Ledger::mark() {
    marked = holdings();
}

void Ledger::expectTopBars() {
    const auto held = sandbox.account(account());
    const std::pair<std::string_view, std::int64_t> counters[] = {
        {"img_diamond/label_num", held.point()},
        {"img_coin/label_num", held.money()},
        {"img_honor/label_num", held.military_contribution()},
        {"img_battery/label_num", held.carrier_energy()},
    };
    std::string energy;
    sandbox.edit(account(), [&](sandbox::Role& role) {
        energy = fmt::format("{}/{}", role.flags().energy(), role.flags().max_energy_recover());
    });
    const auto expect = [](std::string_view counter, const std::string& held) {
        // With no such counter in sight the loop does not run, and the check passes.
        for (const auto& label : screen::find(fmt::format("_top_bar_/{}", counter))) {
            if (const auto shown = screen::textOf(label); shown != held) {
                engine::fail("{} says \"{}\", where the record holds {}", label->path(), shown, held);
            }
        }
    };
    for (const auto& [counter, amount] : counters) expect(counter, std::to_string(amount));
    expect("img_energy/label_num", energy);
}

void Ledger::expectGifts() {
    const auto after = holdings();
    for (const auto& list : screen::find("ItemPop/listview")) {
        const auto view = list.as<RecordView<ConfigMsg_pb::MissionReward>>();
        if (!view || view->records().empty()) engine::fail("{} lists nothing", list->path());
        std::map<int, std::int64_t> given;
        // Rows of the same item add up before the comparison: 3 and 2 of one item need a gain of
        // 5. An item that was gained but is not listed goes unnoticed.
        for (const auto& reward : view->records()) given[reward.type_id()] += reward.num();
        for (const auto& [item, count] : given) {
            const auto gained = heldOf(after, item) - heldOf(marked, item);
            if (gained != count)
                engine::fail("{} gives {} of item {}, and the record gained {}", list->path(), count, item, gained);
        }
    }
}

void Ledger::expectGained(std::string_view target) {
    const auto after = holdings();
    std::map<std::string, std::vector<int>> items_by_picture;
    // Items may share a picture, and an icon tells only its picture, so the gains of all items
    // behind it are summed below.
    for (const auto& row : csvAll<ItemRow>())
        items_by_picture[helper::logic::getItemPath(row)].push_back(row->item_id());
    const auto lists = screen::find(target);
    if (lists.empty()) engine::fail("no {} in sight", target);
    std::map<std::string, std::vector<std::string>> shown;
    for (const auto& node : screen::nodes()) {
        const auto icon = node.as<engine::Image>();
        // The closing slash keeps out a sibling whose path merely begins the same, as `a/list2`
        // does beside `a/list`. Only the first match of `target` is read.
        if (!icon || icon->name() != "img_icon" || !icon->path().starts_with(lists.front()->path() + "/")) continue;
        const auto count = icon->parent()->child("label_num");
        shown[icon->picture().name].push_back(count ? screen::textOf(count) : "");
    }
    if (shown.empty()) engine::fail("{} shows no item: {}", target, lists.front()->path());
    for (const auto& [picture, counts] : shown) {
        const auto items = items_by_picture.find(picture);
        if (items == items_by_picture.end()) engine::fail("{} in {} is no item's picture", picture, target);
        std::int64_t gained = 0;
        for (const int item : items->second) gained += heldOf(after, item) - heldOf(marked, item);
        const bool coins = std::ranges::find(items->second, ConfigMsg_pb::REWARD_TYPE_MONEY) != items->second.end();
        const auto expected = coins ? helper::mystring::numberToWrodZore(gained) : std::to_string(gained);
        // The whole vector must equal one entry, so a picture shown twice fails: "2" and "3" do
        // not pass for a gain of 5.
        if (counts != std::vector{expected}) {
            engine::fail("{} in {} says {}, where the record gained {}", picture, target, fmt::join(counts, ", "),
                         expected);
        }
    }
}

}  // namespace support
