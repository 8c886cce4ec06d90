/*
 * Collects uncaught errors and passes them on in two ways, to the web service and to the host's
 * crash kit. `installErrorReports` connects both to the application's signals. Reports for the
 * service wait in a queue that a timer empties from the front, one request at a time; the crash
 * kit is told at once. Errors raised before the timer starts simply wait in the queue.
 */
#include "app/system/ErrorReports.h"

#include "app/config/Config.h"
#include "app/config/Url.h"
#include "app/face/PublisherChannel.h"
#include "app/global/PlayerManager.h"
#include "app/global/State.h"
#include "app/system/sdk/PlatformHelper.h"
#include "app/system/web/HttpHelper.h"
#include "engine/base/Digest.h"
#include "engine/base/Runtime.h"
#include "engine/scene/Director.h"
#include "host/CrashKit.h"
#include "host/Host.h"

namespace korvane {
namespace {

constexpr double kUploadPeriod = 5;

std::string describeDevice() {
    const auto& device = host().device();
    return fmt::format("platform={}  model={}  app_version={}  version_app={}  channel={}", device.platform_name,
                       device.model, helper::platform::getVersion(), GameConfig::VERSION_APP, publisherChannel().type);
}

std::string describePlayer() {
    // Before login there is no player to describe, so the report tells of the device alone.
    if (!state::loggedIn()) return "";
    const auto& player = state::player();
    return fmt::format("  server_id={}  partner_id={}  account_id={}  account={}  name={}  level={}  vip={}",
                       player.server_id(), player.partner_id(), player.account_id(), player.account(), player.name(),
                       player.level(), player.vip());
}

}  // namespace

void ErrorReports::uploadError(const std::string& error) {
    auto report = fmt::format("{}{}\n{}", describeDevice(), describePlayer(), error);
    // The digest covers the device and player line too, so the same error at a new level counts as
    // a new report. Digests stay after sending, which keeps a repeat from being queued again.
    if (queued_digests.insert(md5Hex(report)).second) queue.push_back(std::move(report));
}

void ErrorReports::startErrorUploader() {
    runtime().scheduler.every(this, kUploadPeriod, [this] { sendFirst(); });
}

void ErrorReports::sendFirst() {
    // A service that answers more slowly than the timer ticks would get the same report again.
    if (queue.empty() || sending) return;
    const auto on_reply = [this](const WebReply& reply) {
        sending = false;
        // A reply without text leaves the report at the front, and a later tick sends it again.
        // New reports join at the back, so the front is still the one that was sent.
        if (reply.text()) queue.pop_front();
    };
    helper::http::getURL(this, url::POST_ERROR, on_reply, {.form = FormFields{{"error", queue.front()}}});
    sending = true;
}

void uploadCrashReport(const std::string& message, const std::string& stack_trace) {
    if (!config().game.UPLOAD_CRASH_REPORT) return;
    auto* kit = host().crashKit();
    if (!kit) return;
    // The kit can be told of errors before login as well, only without a user id being set.
    if (state::loggedIn()) {
        const auto& player = state::player();
        kit->setUserId(fmt::format("{}-{}-{}", GameConfig::VERSION_APP, player.account_id(), player.name()));
    }
    kit->reportException(message, stack_trace);
}

void installErrorReports(Signal<>& initialised, Signal<const ErrorReport&>& error_raised) {
    auto& reports = director().service<ErrorReports>();
    // The service is given as the owner of both connections, since their handlers hold a reference
    // to it.
    initialised.connect(&reports, [&reports] { reports.startErrorUploader(); });
    error_raised.connect(&reports, [&reports](const ErrorReport& error) {
        reports.uploadError(error.message + '\n' + error.stack_trace);
        uploadCrashReport(error.message, error.stack_trace);
    });
}

}  // namespace korvane
