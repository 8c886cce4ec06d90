#pragma once

#include <deque>
#include <set>
#include <string>

#include "app/Prelude.h"
#include "engine/base/Error.h"
#include "engine/base/Signal.h"

namespace korvane {

/// Sends uncaught errors to the web service, each text once in a run. It is a service of the director.
class ErrorReports : public Object {
public:
    /// Queues the text, behind a line that tells the device and the player.
    void uploadError(const std::string& error);
    /// From now on, a queued report leaves every few seconds.
    void startErrorUploader();

private:
    void sendFirst();

    std::deque<std::string> queue;
    std::set<std::string> queued_digests;
    bool sending = false;
};

/// Tells the host's crash-report kit, where there is one and the settings allow it.
void uploadCrashReport(const std::string& message, const std::string& stack_trace);

/// Has the application's uncaught errors reported in both ways: the uploader starts when the tables are loaded
/// (`initialised`), and each error that escapes a handler (`error_raised`) is queued and told to the crash kit.
void installErrorReports(Signal<>& initialised, Signal<const ErrorReport&>& error_raised);

}  // namespace korvane
