// A hero's medals: levels paid in merit, up to the cap, and stars paid in items, each star being a row of its own.

#include "app/comm/MedalRules.h"
#include "app/csv/rows/MedalRow.h"
#include "sandbox/features/hero/Heroes.h"

namespace sandbox {
namespace {

using korvane::MedalRules::Verdict;

MedalInfo& medalOf(MercenaryInfo& hero, int item_id) {
    return *require(findBy(*hero.mutable_medals()->mutable_list(), &MedalInfo::item_id, item_id), ERROR_MEDAL_CONFIG);
}

void requireOpen(Verdict verdict) {
    require(verdict != Verdict::Closed, ERROR_MEDAL_NOT_OPEN);
    require(verdict != Verdict::Full, ERROR_MEDAL_LV_MAX);
}

MercenaryInfo raiseMedal(Role& role, const Int64IDValue& request) {
    auto& hero = unlockedHero(role, request.id());
    auto& medal = medalOf(hero, static_cast<int>(request.value()));
    requireOpen(korvane::MedalRules::checkLevelUp(medal.item_id(), medal.lv(), role.player().military_contribution()));
    pay(role, REWARD_TYPE_PRESITGE, *korvane::MedalRules::exploitOf(medal.item_id(), medal.lv()));
    medal.set_lv(medal.lv() + 1);
    return role.refreshed(hero);
}

/// Lights a medal at star 0, and raises it a star after that.
MercenaryInfo starMedal(Role& role, const Int64IDValue& request) {
    auto& hero = unlockedHero(role, request.id());
    auto& medal = medalOf(hero, static_cast<int>(request.value()));
    requireOpen(korvane::MedalRules::checkStarUp(medal.item_id(), holdingsOf(role)));
    const auto row = csv<MedalRow>(medal.item_id());
    pay(role, row->promote_id(), row->promote_num());
    medal.set_item_id(row->update_id());
    return role.refreshed(hero);
}

}  // namespace

void addHeroMedals(Rules& rules) {
    rules.on<Int64IDValue>(HERO_MEDAL_LV_UP, raiseMedal);
    rules.on<Int64IDValue>(HERO_MEDAL_STAR_UP, starMedal);
}

}  // namespace sandbox
