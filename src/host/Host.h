#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/Current.h"
#include "host/HostValue.h"
#include "host/Platform.h"

namespace korvane {

class CrashKit;
class PluginAgent;

struct DeviceFacts {
    Platform platform = Platform::Desktop;
    /// The platform as reports name it.
    std::string platform_name;
    std::string model;
    bool has_internet = true;
};

using JavaArgument = std::variant<bool, std::int64_t, double, std::string, TextCallback>;

/// The application that the client runs in. Game code reaches it through `helper::platform` and the two bridges.
class Host : public engine::Current<Host> {
public:
    virtual ~Host() = default;

    virtual const DeviceFacts& device() const = 0;

    /// A static method of an Android class; `descriptor` gives its types, as in "(Ljava/lang/String;I)V".
    virtual HostResult callJava(std::string_view class_name, std::string_view method,
                                const std::vector<JavaArgument>& arguments, std::string_view descriptor) = 0;
    /// A class method on iOS. The callback, if any, joins the values under the name "callback".
    virtual HostResult callObjectiveC(std::string_view class_name, std::string_view method, const HostTable& values,
                                      TableCallback callback) = 0;
    /// Tells the analytics service who has logged in.
    virtual void analyticsLogin(const std::string& account_id) = 0;
    /// Null when the host has none.
    virtual PluginAgent* pluginAgent() = 0;
    virtual CrashKit* crashKit() = 0;
};

inline Host& host() {
    return Host::current();
}

}  // namespace korvane
