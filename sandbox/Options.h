#pragma once

#include <cstdint>
#include <string>

#include "app/comm/StoreReceipt.h"
#include "app/config/Settings.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"

namespace sandbox {

enum class Language { Chinese, English };

/// The web payment's merchant account, which only the web service knows. Its keys are settings of the sandbox's
/// own, in "merchant.json" beside the programs, which the client never reads.
struct WebPaymentMerchant {
    /// Throws an error that names the file and the setting when one is missing or of the wrong kind.
    static WebPaymentMerchant load(const engine::Path& file = shippedFile());
    /// The file that the build puts beside the programs.
    static engine::Path shippedFile();

    std::int64_t merchant_id = 0;
    std::int64_t project_id = 0;
    /// The password of the token request.
    std::string api_key;
    /// What the merchant signs its payment notices with.
    std::string notice_key;
    /// A real merchant takes money only outside "sandbox".
    std::string mode;
};

struct Options {
    /// Where the accounts are kept.
    engine::Path data_folder;
    /// The client's settings, for the seeds and keys that both sides share.
    korvane::Settings settings;
    WebPaymentMerchant merchant = WebPaymentMerchant::load();
    /// What the simulated phone's store signs its receipts with.
    std::string store_key = korvane::store_receipt::storeKey();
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
