/*
 * Installs an error hook that writes to the log before it calls any listener, so the log entry
 * does not depend on them.
 */
#include "app/session/startup/ErrorLog.h"

namespace korvane {

ErrorLog::ErrorLog(const Signal<const ErrorReport&>& raised) {
    previous = setErrorHook([this, &raised](const ErrorReport& report) {
        const std::string rule(40, '-');
        log::error("{0}\nERROR: {1}\n\n{2}{0}", rule, report.message, report.stack_trace);
        raised.emit(report);
        if (previous) previous(report);
    });
}

ErrorLog::~ErrorLog() {
    setErrorHook(std::move(previous));
}

}  // namespace korvane
