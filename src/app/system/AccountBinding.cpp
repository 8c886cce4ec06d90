/*
 * Binds a guest's role in two stages: the kit signs the player in, then the web service is asked
 * to link that account. The waiting indicator covers the second stage, and only a successful
 * answer clears the guest flag.
 */
#include "app/system/AccountBinding.h"

#include "app/config/Lang.h"
#include "app/config/Url.h"
#include "app/face/LoginAccount.h"
#include "app/face/Net.h"
#include "app/face/Profile.h"
#include "app/global/PlayerManager.h"
#include "app/global/profile/GameProfile.h"
#include "app/helper/ui/PopHelper.h"
#include "app/net/MsgCenter.h"
#include "app/system/sdk/PlatformHelper.h"
#include "app/system/sdk/SdkHelper.h"
#include "app/system/web/HttpHelper.h"

namespace korvane {
namespace {

void onSDKAccountBindResp(const WebReply& reply) {
    // Comes before any return, so the indicator goes away whatever the outcome.
    helper::pop::waiting(false);
    // A reply without a code gets a general text; one with a code that is not a success shows the
    // service's own message.
    if (!reply.code()) return helper::pop::message(LANG("ACCOUNT_BIND_ERROR"));
    if (!reply.ok()) return helper::pop::message(reply.msg());
    helper::pop::message(LANG("ACCOUNT_BIND_SUCC"));
    // From here on `checkSDKAccountBind` answers that the account is already bound.
    loginAccount().is_guest = false;
    profile().setAccountBound(true);
}

}  // namespace

void checkSDKAccountBind() {
    if (loginAccount().is_guest) {
        helper::sdk::login();
    } else {
        helper::pop::message(LANG("ACCOUNT_BIND_ALREADY"));
    }
}

void sdkAccountBind(const std::string& openid, const std::string& provider) {
    FormFields form{{"version", profile().getUpdateVersion(true)},
                    {"account", state::player().account()},
                    {"token", net().login_token},
                    {"uuid", helper::platform::getUUID()},
                    {"openid", openid},
                    {"provider", provider},
                    {"push_id", helper::platform::getPushID()},
                    {"app_version", helper::platform::getVersion()}};
    // Owned by the application, so the request is not tied to a scene. The form is complete before
    // it is signed.
    helper::http::getURL(applicationOwner(), url::POST_USER_BIND, onSDKAccountBindResp,
                         {.form = helper::http::withAppSign(std::move(form))});
    helper::pop::waiting();
}

}  // namespace korvane
