#pragma once

#include <cstdint>
#include <string>

#include "app/config/Settings.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"

namespace sandbox {

enum class Language { Chinese, English };

/// The web payment's merchant account, which only the web service knows. These are the sandbox's own.
struct WebPaymentMerchant {
    std::int64_t merchant_id = 270001;
    std::int64_t project_id = 93001;
    /// The password of the token request.
    std::string api_key = "SandboxKey0Merch";
    /// What the merchant signs its payment notices with.
    std::string notice_key = "SandboxNoticeKey";
    /// A real merchant takes money only outside "sandbox".
    std::string mode = "sandbox";
};

struct Options {
    /// Where the accounts are kept.
    engine::Path data_folder;
    /// The client's settings, for the seeds and keys that both sides share.
    korvane::Settings settings;
    WebPaymentMerchant merchant;
    /// 0 picks a free port.
    int game_port = 0;
    int web_port = 0;
    Language language = Language::English;
    engine::TimeZone zone = engine::TimeZone::fixed(0);
    std::uint64_t seed = 1;
    /// Remembers every request, for a test to look at.
    bool keep_requests = false;
};

}  // namespace sandbox
