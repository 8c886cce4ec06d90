// The city's map: the buildings that have been opened, and the diamonds and presents that turn up there.

#include "sandbox/Feature.h"

namespace sandbox {
namespace {

constexpr int kBubble = 1;
constexpr int kScenery = 2;
constexpr int kBubblesPerDay = 3;
/// In 25. Each find lowers the chance by a step, so that a day has five of them.
constexpr int kMorningChance = 10;
constexpr int kChanceStep = 2;
constexpr int kDiamondsPerFind = 2;

const Record<Int32Value> kPresentsToday{"city_presents"};
constexpr int kPresentsPerDay = 5;
constexpr int kCoinsPerPresent = 2000;

Int32IDValue claimFind(Role& role, const Int32IDValue& request) {
    auto& flags = role.flags();
    require(request.value() == kBubble || request.value() == kScenery, ERROR_REQUEST_PARAM_ERROR);
    if (request.value() == kBubble) {
        require(flags.city_point() > 0, ERROR_REWARD_CANNOT_GET);
        flags.set_city_point(flags.city_point() - 1);
    } else {
        require(flags.city_point2() > 0, ERROR_REWARD_CANNOT_GET);
        flags.set_city_point2(std::max(flags.city_point2() - kChanceStep, 0));
    }
    flags.set_city_point_today(flags.city_point_today() + kDiamondsPerFind);
    grant(role, REWARD_TYPE_POINT, kDiamondsPerFind);
    return request;
}

/// When the day's presents are gone, the list is empty.
MissionRewardList claimPresent(Role& role) {
    auto& taken = role.get(kPresentsToday);
    if (taken.value() >= kPresentsPerDay) return {};
    taken.set_value(taken.value() + 1);
    return grant(role, REWARD_TYPE_MONEY, kCoinsPerPresent);
}

}  // namespace

void addCityMap(Rules& rules) {
    rules.on<Int32Value>(CLIENT_FLAG_SET, [](Role& role, const Int32Value& request) {
        role.flags().set_client_flag(request.value());
        return request;
    });
    rules.on<Int32IDValue>(CITY_POINT_GET, claimFind);
    rules.on(CITY_REWARD_GET, claimPresent);
    rules.on_new_day.push_back([](Role& role) {
        role.flags().set_city_point(kBubblesPerDay);
        role.flags().set_city_point2(kMorningChance);
        role.flags().set_city_point_today(0);
        role.get(kPresentsToday).Clear();
    });
    rules.on_veteran.push_back([](Role& role) {
        constexpr int kEveryBuilding = 0xFF;
        role.flags().set_client_flag(kEveryBuilding);
    });
}

}  // namespace sandbox
