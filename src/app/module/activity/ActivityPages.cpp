/*
 * Maps an event's template to the page class that draws it, so that the hub need not know the
 * concrete pages.
 */
#include "app/module/activity/ActivityPages.h"

#include "app/module/activity/ExchangePage.h"
#include "app/module/activity/LoginGiftPage.h"
#include "app/module/activity/LuckyWheelPage.h"
#include "app/module/activity/RankPage.h"
#include "app/module/activity/RewardListPage.h"
#include "app/module/activity/WealthPage.h"

namespace korvane {

// The switch has no default, so that a compiler can warn about a template added without a page.
Ref<ActivityPage> makeActivityPage(ActivityTemplate page, Ref<ActivityLayer> hub, const std::string& key) {
    switch (page) {
        using enum ActivityTemplate;
        case RewardList: return make<RewardListPage>(hub, key);
        case Ranking: return make<RankPage>(hub, key);
        case LoginGift: return make<LoginGiftPage>(hub, key);
        case Wealth: return make<WealthPage>(hub, key);
        case LuckyWheel: return make<LuckyWheelPage>(hub, key);
        case Notice: return make<NoticePage>(hub, key);
        case TopUp: return make<TopUpPage>(hub, key);
        case Exchange: return make<ExchangePage>(hub, key);
        case Sale: return make<SalePage>(hub, key);
        case MonthCard: return make<MonthCardPage>(hub, key);
    }
    // Reached by a value that matches no case; the caller gets an empty reference.
    return {};
}

}  // namespace korvane
