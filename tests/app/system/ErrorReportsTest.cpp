/*
 * Checks what error reports contain, when they are sent again, and when the crash kit hears of a
 * crash. uploadError() only takes a report in; the uploader started by the fixture sends it as
 * time passes, so tests call wait() and then read the "error" fields that the web service received
 * through sent().
 */
#include "app/config/Url.h"
#include "app/global/GlobalObj.h"
#include "app/global/PlayerManager.h"
#include "app/system/ErrorReports.h"
#include "tests/support/kit/WebKitTest.h"

namespace korvane {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class ErrorReportsTest : public support::WebKitTest {
protected:
    ErrorReportsTest() : WebKitTest({"platform=android"}) { reports.startErrorUploader(); }

    std::vector<std::string> sent() const {
        std::vector<std::string> texts;
        for (const auto& request : sandbox.webRequests(url::POST_ERROR)) texts.push_back(request.field("error"));
        return texts;
    }

    static void describe(PlayerManager& player) { player.editPlayerInfo(describeRecord); }
    static void describeRecord(LogicMsg_pb::PlayerInfo& info) {
        info.set_server_id(3);
        info.set_partner_id(4);
        info.set_account_id(5'000'000'000);
        // Larger than 32 bits can hold, so a narrowed id would show in the report.
        info.set_account("ann");
        info.set_name("Falcon");
        info.set_level(6);
        info.set_vip(7);
    }

    ErrorReports reports;
};

TEST_F(ErrorReportsTest, AReportTellsTheDeviceAndThePlayerAndGoesOutOnce) {
    reports.uploadError("boom");
    reports.uploadError("boom");
    // Until here there are no managers, so the first report names the device alone. With the
    // player's fields the third "boom" becomes a different text and is sent, while the second,
    // equal to the first, is not.
    GlobalObj state;
    describe(state.player());
    reports.uploadError("boom");
    wait(21);
    const std::string device =
        "platform=android  model=Simulated Android phone  app_version=1.0.0  version_app=20171121  channel=60010001";
    EXPECT_THAT(sent(), ElementsAre(device + "\nboom", device + "  server_id=3  partner_id=4  account_id=5000000000  "
                                                                "account=ann  name=Falcon  level=6  vip=7\nboom"));
}

TEST_F(ErrorReportsTest, AFailedUploadIsRepeatedAndASlowOneIsNot) {
    reports.uploadError("first");
    reports.uploadError("second");
    sandbox.disturbWeb(url::POST_ERROR, {.status = 503, .body = "down"});
    wait(6);
    // The first report failed with 503 and is sent again. This answer takes 12 s, yet the report
    // is not sent a third time, and "second" follows it: three requests in all.
    sandbox.disturbWeb(url::POST_ERROR, {.body = "any reply", .delay = 12});
    wait(30);
    EXPECT_THAT(sent(), ElementsAre(EndsWith("first"), EndsWith("first"), EndsWith("second")));
}

TEST_F(ErrorReportsTest, TheCrashKitIsToldOnlyWhereTheSettingsAllowIt) {
    GlobalObj state;
    describe(state.player());
    uploadCrashReport("unheard", "trace");
    // The call before this line must leave no trace, so the one recorded exception has to be
    // "boom".
    config.game.UPLOAD_CRASH_REPORT = true;
    uploadCrashReport("boom", "trace");
    ASSERT_EQ(host.calls("reportException").size(), 1U);
    EXPECT_EQ(toText(host.calls("reportException")[0].arguments.at(0)), "boom");
    // The user id joins version, account id and name with dashes.
    EXPECT_EQ(toText(host.calls("setUserId").at(0).arguments.at(0)), "20171121-5000000000-Falcon");
}

}  // namespace
}  // namespace korvane
