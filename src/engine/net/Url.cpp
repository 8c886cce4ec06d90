/*
 * Percent-encodes text through libcurl and joins encoded names and values into a form body.
 */
#include "engine/net/Url.h"

#include <memory>

#include <curl/curl.h>

#include "engine/base/Error.h"

namespace engine {

std::string percentEncode(std::string_view text) {
    // To libcurl, a length of 0 means "up to the terminator".
    if (text.empty()) return {};
    // libcurl allocates the result, so it must be released with `curl_free`.
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    if (!escaped) fail("a text of {} bytes cannot be percent-encoded", text.size());
    return escaped.get();
}

std::string encodeForm(const FormFields& fields) {
    std::string text;
    for (const auto& [name, value] : fields) {
        if (!text.empty()) text += '&';
        // Encoding both sides keeps separators in the data apart from the form's own: "a b" with
        // "1&2" becomes "a%20b=1%262".
        text += percentEncode(name) + '=' + percentEncode(value);
    }
    return text;
}

}  // namespace engine
