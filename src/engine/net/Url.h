#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// Names and values of a form or a query string, in order.
using FormFields = std::vector<std::pair<std::string, std::string>>;

/// Escapes every byte but letters, digits and "-._~".
std::string percentEncode(std::string_view text);
/// "name=value&name=value", percent-encoded.
std::string encodeForm(const FormFields& fields);

}  // namespace engine
