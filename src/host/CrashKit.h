#pragma once

#include <string>

namespace korvane {

/// The kit that collects crash reports on an Android phone.
class CrashKit {
public:
    virtual void setUserId(const std::string& user_id) = 0;
    virtual void reportException(const std::string& message, const std::string& stack_trace) = 0;

protected:
    ~CrashKit() = default;
};

}  // namespace korvane
