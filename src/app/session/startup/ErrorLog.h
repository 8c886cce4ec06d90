#pragma once

#include "app/Prelude.h"
#include "engine/base/Signal.h"

namespace korvane {

/// The error hook, while it lives. It logs each uncaught error in a frame, announces it, and hands it on to the hook
/// that was there before.
class ErrorLog {
public:
    explicit ErrorLog(const Signal<const ErrorReport&>& raised);
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;
    ~ErrorLog();

private:
    ErrorHook previous;
};

}  // namespace korvane
