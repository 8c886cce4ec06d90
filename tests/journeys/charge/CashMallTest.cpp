// The cash mall on a phone of the edition that sells services: a pack bought until none is left, and a service that
// then runs for its days.

#include "app/config/Lang.h"
#include "app/csv/rows/CalvineShopRow.h"
#include "app/csv/rows/ItemRow.h"
#include "app/face/Router.h"
#include "app/helper/links/ShopArgs.h"
#include "app/protobuf/logic/Promotion.pb.h"
#include "app/system/sdk/FacebookAndroidAdapter.h"
#include "app/system/sdk/OverseasAdapter.h"
#include "app/text/Markup.h"
#include "engine/widget/Button.h"
#include "sandbox/Feature.h"
#include "sandbox/rules/Payments.h"
#include "tests/support/journey/Journey.h"

namespace korvane {
namespace {

using sandbox::kVeteran;
using sandbox::Role;

/// The second pack in the list, bought ten times at most (the first is the revive pack, which the veteran holds in
/// full); and the last, bought once.
constexpr int kFirstPack = 9001;
constexpr int kOncePack = 9008;
/// The first service: 7 days renewing, 7 paid once, 30 renewing, 30 paid once.
constexpr int kFirstServiceWeek = 1011;
constexpr int kFirstServiceMonthOnce = 1014;

/// What a rich text shows.
std::string shown(const std::string& rich) {
    std::string text;
    for (const auto& segment : markup::parse(rich)) text += segment.text;
    return text;
}

std::string packsLeft(int count) {
    return shown(LANG("CASHMALL_PACK_LEFT", {{"num", count}}));
}

std::string daysLeft(int days) {
    return shown(LANG("CASHMALL_DAY_REMAIN", {{"days", days}}));
}

support::GameOptions onPhone() {
    support::GameOptions options;
    options.check_layouts = true;
    options.platform = Platform::Android;
    options.files.emplace("sdk_flag/sdk.txt", FacebookAndroidAdapter::kEdition);
    options.settings = {"game.CALVINE_SUBSCRIBE_OPEN=true"};
    return options;
}

class CashMallPictures : public BilingualJourney {
protected:
    CashMallPictures() : BilingualJourney(onPhone()) {}

    void openMall() {
        player.tap("img_vip_priority").expectShown("ChargeMainLayer").tap("btn_mall");
        player.expectShown("CashMall/list_pack/#0").wait(1);
    }
};

INSTANTIATE_TEST_SUITE_P(, CashMallPictures, support::kBothLanguages, support::languageName);

TEST_P(CashMallPictures, APackIsBoughtUntilNoneIsLeftAndAServiceRunsForTheDaysPaid) {
    player.enterCity(kVeteran).wait(1);
    openMall();
    const auto pack = csv<CalvineShopRow>(kFirstPack);
    player.tap("CashMall/list_pack/#1").expectText("panel_detail/label_name", csv<ItemRow>(pack->sub_id())->name());
    snapshot("cash-mall");

    const auto held = sandbox.amountOwned(kVeteran, pack->sub_id());
    player.tap("panel_detail/btn_buy").tap("btn_1").expectText(LANG("CHARGE_RESULT"));
    player.expectText("panel_detail/label_left", packsLeft(pack->limit_num() - 1));
    EXPECT_EQ(sandbox.amountOwned(kVeteran, pack->sub_id()), held + 1);

    // The pack sold once, bought on another phone: greyed here, and not for sale.
    sandbox.edit(kVeteran, [](Role& role) { sandbox::deliverOrder(role.world, sandbox::placeOrder(role, kOncePack)); });
    player.tap("CashMall/btn_close").expectGone("CashMall");
    player.tap("btn_mall").expectShown("CashMall/list_pack/#8").tap("CashMall/list_pack/#8");
    player.expectText("panel_detail/label_left", packsLeft(0));
    EXPECT_FALSE(player.find<Button>("panel_detail/btn_buy")->touchable());

    player.tap("CashMall/btn_service").expectShown("list_service/#0/btn_one").wait(3);
    snapshot("cash-mall-services");
    player.tap("list_service/#0/btn_30").tap("list_service/#0/btn_multiple").tap("btn_1");
    player.expectText(LANG("CHARGE_RESULT"));
    player.expectText("list_service/#0/label_remain", daysLeft(30));
    EXPECT_FALSE(player.sees("list_service/#0/btn_one"));
    player.wait(3);
    snapshot("cash-mall-service-running");
    sandbox.edit(kVeteran, [](Role& role) { EXPECT_EQ(sandbox::timesBought(role, kFirstServiceMonthOnce), 1); });

    // Ten days on, the service has twenty left; a week paid for on another phone lengthens it.
    int today = 0;
    sandbox.edit(kVeteran, [&](Role& role) { today = role.world.dayStart(); });
    sandbox.setTime(today + 10 * 24 * 3600 + 3600);
    player.tap("CashMall/btn_close").expectGone("CashMall").tap("btn_mall").tap("CashMall/btn_service");
    player.expectText("list_service/#0/label_remain", daysLeft(20));
    sandbox.edit(kVeteran,
                 [](Role& role) { sandbox::deliverOrder(role.world, sandbox::placeOrder(role, kFirstServiceWeek)); });
    player.tap("CashMall/btn_close").expectGone("CashMall").tap("btn_mall").tap("CashMall/btn_service");
    player.expectText("list_service/#0/label_remain", daysLeft(27));
}

struct PaymentOffJourney : Journey {
    PaymentOffJourney() : Journey({.settings = {"game.CAN_PAY=false"}, .check_layouts = true}) {}
};

TEST_F(PaymentOffJourney, WithoutTheServiceSwitchOnlyPacksShowAndNoPaymentIsOrderedWhilePaymentIsOff) {
    player.enterCity(kVeteran).wait(1);
    // The top-up screen does not open while payment is off; the mall, opened all the same, orders nothing.
    Router::openPopup(CashMallArgs{});
    player.expectShown("CashMall/list_pack/#0");
    EXPECT_FALSE(player.sees("CashMall/btn_service"));
    player.tap("panel_detail/btn_buy").tap("btn_1").expectText(LANG("PAY_NOT_OPEN"));
    EXPECT_TRUE(sandbox.webRequests("pay/create").empty());
    EXPECT_TRUE(sandbox.requests(GameCmd_pb::SUB_INFO_LIST).empty());
}

/// The overseas edition's kit sells the mall's goods from its store: a pack as a purchase, a renewing service as a
/// subscription, each under its own id.
struct OverseasMall : Journey {
    OverseasMall()
        : Journey({.platform = Platform::Android,
                   .settings = {"game.CALVINE_SUBSCRIBE_OPEN=true"},
                   .files = {{"sdk_flag/sdk.txt", OverseasAdapter::kEdition}},
                   .check_layouts = true}) {
        host().onCall("AppActivity.login", [this](const HostCall&) {
            host().answerText("initCalVine", R"({"code": 0, "uin": "veteran"})", 1);
        });
    }

    std::string productOf(const std::string& method) {
        player.waitFor(method, [&] { return !host().calls(method).empty(); });
        return toText(host().calls(method).back().arguments.at(1));
    }
};

TEST_F(OverseasMall, ThePackIsBoughtFromTheStoreAndTheRenewingServiceIsSubscribed) {
    player.enterCity(kVeteran).wait(1);
    player.tap("img_vip_priority").tap("btn_mall").expectShown("CashMall/list_pack/#1");
    player.tap("CashMall/list_pack/#1").tap("panel_detail/btn_buy").tap("btn_1");
    EXPECT_EQ(productOf("purchaseCalVine"), std::to_string(kFirstPack));
    player.tap("CashMall/btn_service").tap("list_service/#0/btn_one").tap("btn_1");
    EXPECT_EQ(productOf("subscribe"), std::to_string(kFirstServiceWeek));
}

}  // namespace
}  // namespace korvane
