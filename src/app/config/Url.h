#pragma once

/// The web service's paths, below "/api/v1/".
namespace korvane::url {

inline constexpr auto GET_BIG_ZONES = "server/bigzones";
inline constexpr auto GET_ZONE_LIST = "server/zones";
inline constexpr auto GET_ZONE_STATUS = "server/zone";
inline constexpr auto GET_UPDATE_VERSION = "update/version";
inline constexpr auto POST_BUG_SEND = "feedback/add";
inline constexpr auto POST_ERROR = "bug/upload";
inline constexpr auto POST_PAY_CREATE = "pay/create";
inline constexpr auto POST_PAY_GOOGLEPLAY = "pay/googleplay";
/// The web payment's token for an order, which the service asks of the payment's merchant.
inline constexpr auto POST_PAY_WEB_TOKEN = "pay/webtoken";
inline constexpr auto POST_USER_BIND = "user/bind";
inline constexpr auto POST_USER_REG = "user/reg";

}  // namespace korvane::url
