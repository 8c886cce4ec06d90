#include <algorithm>
#include <vector>

#include "app/csv/CSVTables.h"
#include "app/csv/rows/ItemRow.h"
#include "app/global/HeroManager.h"
#include "app/helper/links/HeroArgs.h"
#include "bench/screens/Samples.h"
#include "sandbox/Sandbox.h"
#include "sandbox/rules/Roles.h"
#include "tests/support/journey/Game.h"

namespace bench {
namespace {

/// The veteran's first hero.
std::int64_t firstHero() {
    const auto& heroes = korvane::state::hero().getHeroList();
    for (const auto& hero : heroes) return hero->id();
    return 0;
}

/// The heroes' experience items in the order that their strip shows them, by quality.
std::vector<int> heroExpItems() {
    std::vector<korvane::ItemRow> rows;
    for (const auto& row : korvane::csvAll<korvane::ItemRow>()) {
        if (row->item_type() == ConfigMsg_pb::ITEM_TYPE_HERO_EXP) rows.push_back(row);
    }
    std::ranges::stable_sort(rows, {}, [](const auto& row) { return row->quality(); });
    std::vector<int> ids;
    for (const auto& row : rows) ids.push_back(row->item_id());
    return ids;
}

/// The veteran holds none of the best experience item, which the strip then offers to buy.
void noBestExperience(sandbox::Sandbox& server) {
    server.edit(sandbox::kVeteran, [](sandbox::Role& role) {
        const auto items = heroExpItems();
        if (items.empty()) return;
        const int best = items.back();
        auto& stacks = role.items();
        for (int i = stacks.size() - 1; i >= 0; --i) {
            if (stacks[i].item_id() == best) stacks.DeleteSubrange(i, 1);
        }
    });
}

}  // namespace

/// The skills and the attributes are those of a hero.
void addHeroSamples(ScreenSamples& samples) {
    samples.popup<korvane::HeroSkillArgs>([] { return korvane::HeroSkillArgs{.id = firstHero()}; });
    samples.popup<korvane::HeroPropertyArgs>([] { return korvane::HeroPropertyArgs{.unit = {.id = firstHero()}}; });
    // The title button shows what the next team title gives.
    samples.popup<korvane::HeroExpArgs>([] { return korvane::HeroExpArgs{}; });
    samples.state({.screen = korvane::HeroExpArgs::kScreen,
                   .name = "buy",
                   .play =
                       [](support::Game& game) {
                           korvane::Router::openPopup(korvane::HeroExpArgs{});
                           const auto last = static_cast<int>(heroExpItems().size()) - 1;
                           game.player.wait(2).tap(fmt::format("listview_items/#{}", last)).wait(1);
                           game.player.expectShown("ItemBuyBox");
                       },
                   .prepare = noBestExperience,
                   .part = "ItemBuyBox"});
    samples.popup<korvane::TeamTitleArgs>([] { return korvane::TeamTitleArgs{.preview = true}; });
    // The roster and a hero's sheet are parts of the hero and equipment scenes, and are pictured there.
    samples.inside<korvane::HeroListArgs>(korvane::HeroRosterArgs::kScreen, [] { return korvane::HeroListArgs{}; });
    samples.inside<korvane::HeroSheetArgs>(korvane::HeroSingleArgs::kScreen, [] { return korvane::HeroSheetArgs{}; });
}

}  // namespace bench
