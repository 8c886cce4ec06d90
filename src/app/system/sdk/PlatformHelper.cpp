/*
 * Answers questions about the device and passes on requests by choosing the Java or the
 * Objective-C bridge from the platform that the host reports at each call. Some functions work on
 * Android alone and give an empty value elsewhere. Others use the Objective-C bridge for whatever
 * is not Android, the desktop included. The edition's name and the download folder come from the
 * runtime instead.
 */
#include "app/system/sdk/PlatformHelper.h"

#include <algorithm>
#include <cctype>

#include "app/helper/ui/PopHelper.h"
#include "app/system/sdk/bridge/CallJavaHelper.h"
#include "app/system/sdk/bridge/CallOCHelper.h"
#include "engine/base/Runtime.h"

namespace korvane::helper::platform {
namespace {

bool onAndroid() {
    return host().device().platform == Platform::Android;
}

bool onIos() {
    return host().device().platform == Platform::Ios;
}

bool isWebAddress(std::string address) {
    if (std::ranges::any_of(address, [](unsigned char byte) { return std::iscntrl(byte); })) return false;
    std::ranges::transform(address, address.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return address.starts_with("http://") || address.starts_with("https://");
}

}  // namespace

std::string isPlayGC() {
    return CallOCHelper::isNotVersionSix();
}

std::string getGameLogo() {
    return CallOCHelper::getGameLogo();
}

std::string getAppID() {
    return onAndroid() ? CallJavaHelper::getAppID() : "";
}

bool getUseAnalytics() {
    return onAndroid() && CallJavaHelper::getUseAnalytics();
}

std::string getSoundFormat() {
    return onAndroid() ? CallJavaHelper::getSoundFormat() : "";
}

std::string getUUID() {
    // The desktop takes the second way too.
    return onAndroid() ? CallJavaHelper::getUUID() : CallOCHelper::callOCGetUUID();
}

std::string getVersion() {
    if (onAndroid()) return CallJavaHelper::getVersion();
    return onIos() ? CallOCHelper::callOCGetVersion() : "1.0";
}

Path getDownloadDir() {
    return runtime().data_folder;
}

std::string getPushID() {
    return onAndroid() ? CallJavaHelper::getPushID() : CallOCHelper::callOCGetPushID();
}

std::string getMarloChannelID() {
    return onAndroid() ? CallJavaHelper::getMarloChannelID() : "";
}

std::string getSdkFile() {
    const auto file = runtime().files.find("sdk_flag/sdk.txt");
    const auto text = file ? readFile(*file) : "";
    // A missing file and an empty one both give the default edition.
    return text.empty() ? kDefaultEdition : text;
}

void biSDKLogin(const std::string& role_id, int zone_id) {
    if (onAndroid()) CallJavaHelper::biSDKLogin(role_id, zone_id);
}

void restartGame() {
    if (onAndroid()) CallJavaHelper::restartGame();
}

bool openUrl(const std::string& url) {
    // Checked before the platform is, so the rule holds for all three branches. True means that
    // the address was passed on, not that a page has opened.
    if (!isWebAddress(url)) {
        log::warning("an address that is neither http nor https was not opened");
        return false;
    }
    if (onAndroid()) {
        CallJavaHelper::openUrl(url);
    } else if (onIos()) {
        CallOCHelper::callOCOpenUrl(url);
    } else {
        pop::message(literal(url));
    }
    return true;
}

}  // namespace korvane::helper::platform
