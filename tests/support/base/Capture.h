#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Error.h"
#include "engine/base/Log.h"

namespace support {

/// Collects the reports to the error hook while it lives.
class CapturedErrors {
public:
    CapturedErrors()
        : previous(engine::setErrorHook([this](const engine::ErrorReport& report) { reports.push_back(report); })) {}
    ~CapturedErrors() { engine::setErrorHook(std::move(previous)); }

    /// The messages so far, which then count as dealt with.
    std::vector<std::string> take() {
        std::vector<std::string> messages;
        for (auto& report : std::exchange(reports, {})) messages.push_back(std::move(report.message));
        return messages;
    }

    std::vector<engine::ErrorReport> reports;

private:
    engine::ErrorHook previous;
};

/// Collects the log's lines while it lives.
class CapturedLog {
public:
    CapturedLog()
        : previous(engine::log::redirect([this](auto, std::string_view line) { lines.emplace_back(line); })) {}
    ~CapturedLog() { engine::log::redirect(std::move(previous)); }

    std::vector<std::string> lines;

private:
    engine::log::Listener previous;
};

}  // namespace support
