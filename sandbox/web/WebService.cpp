/*
 * Answers the web requests of the game client and the payment merchant. `answer` looks up path and
 * method in one route table; a match runs its handler in a world transaction, after the sign check
 * where the route asks for it, and anything else is tried as a voice recording or an update
 * package. Handlers return JSON made by `good` or leave by a refusal, which also becomes a reply.
 * Registration stores the app id that later signs may be checked against, and issues the token
 * that orders and voice uploads carry.
 */
#include "sandbox/web/WebService.h"

#include <cmath>
#include <ctime>
#include <fstream>
#include <numbers>

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include "app/comm/StoreReceipt.h"
#include "app/config/Url.h"
#include "app/csv/rows/RechargeRow.h"
#include "engine/base/Digest.h"
#include "sandbox/core/State.pb.h"
#include "sandbox/rules/Payments.h"
#include "sandbox/server/GamePort.h"
#include "sandbox/web/Voices.h"

namespace sandbox {
namespace {

using Json = nlohmann::json;

const Record<Registrations> kRegistrations{"registrations"};
/// What one report or piece of feedback keeps, and the file of them before it starts anew.
constexpr std::size_t kLongestEntry = 64'000;
constexpr std::uintmax_t kLongestEntryFile = 4'000'000;

// These go out as `code` inside the JSON. The HTTP status is separate and stays 200 even for a
// refusal, so success here is 0, and 200 means new resources.
enum Code { kOk = 0, kRefused = 1, kNewResources = 200, kNewApplication = 201 };
constexpr int kNotFound = 404;
constexpr std::size_t kGuestDigits = 8;
constexpr std::string_view kGreeting = "/voices/greeting.wav";

// The client receives the number, from 0 for maintenance to 4 for new, so the order of the names
// is part of the protocol.
enum ZoneStatus { kMaintenance, kSmooth, kBusy, kFull, kNew };
constexpr int kZonesInABigZone = 10;
constexpr int kTestZone = 901;

struct Zone {
    Words name;
    ZoneStatus status;
};

/// Zone n is entry n, from 1. They all lead to the one world, so an account has the same role in each.
const Zone kZones[] = {
    {{"钢铁前线", "Iron Front"}, kSmooth},  {{"黎明哨站", "Dawn Outpost"}, kBusy},
    {{"红色峡谷", "Red Canyon"}, kFull},    {{"寂静港湾", "Silent Harbour"}, kMaintenance},
    {{"霜原要塞", "Frost Keep"}, kSmooth},  {{"风暴海角", "Storm Cape"}, kBusy},
    {{"黄沙之路", "Sand Road"}, kSmooth},   {{"密林营地", "Jungle Camp"}, kSmooth},
    {{"断桥防线", "Broken Bridge"}, kBusy}, {{"北境雷达", "North Radar"}, kSmooth},
    {{"铜山矿区", "Copper Hills"}, kNew},   {{"曙光高地", "Sunrise Ridge"}, kNew},
};
const Zone kProvingGround{{"试验场", "Proving Ground"}, kNew};
constexpr int kZoneCount = std::ssize(kZones);

/// Two and a half seconds of a low hum, in the recorder's format: 8 kHz, 16-bit, one channel.
std::string botGreeting() {
    constexpr int kRate = 8000;
    constexpr int kSamples = kRate * 5 / 2;
    constexpr double kPitch = 220;
    constexpr double kLoudness = 4000;
    // WAV numbers have their lowest byte first: 40000 is 0x9c40 and goes out in four bytes as 40
    // 9c 00 00.
    const auto le = [](std::string& out, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xff);
    };
    std::string wav = "RIFF";
    // 20000 samples of two bytes make 40000 bytes of sound; this size is 40036, since it also
    // counts the 36 header bytes that follow it.
    le(wav, 36 + kSamples * 2, 4);
    wav += "WAVEfmt ";
    le(wav, 16, 4);
    le(wav, 1, 2);
    le(wav, 1, 2);
    le(wav, kRate, 4);
    le(wav, kRate * 2, 4);
    le(wav, 2, 2);
    le(wav, 16, 2);
    wav += "data";
    le(wav, kSamples * 2, 4);
    for (int i = 0; i < kSamples; ++i) {
        const auto sample = static_cast<std::int16_t>(kLoudness * std::sin(2 * std::numbers::pi * kPitch * i / kRate));
        le(wav, static_cast<std::uint16_t>(sample), 2);
    }
    return wav;
}

Json good(Json fields = Json::object(), Code code = kOk) {
    fields["code"] = code;
    fields["msg"] = "ok";
    return fields;
}

template <class Number = int>
Number numberField(const WebRequest& request, const std::string& name) {
    return *require(parseNumber<Number>(request.field(name)), ERROR_REQUEST_PARAM_ERROR);
}

Json zoneRecord(World& world, int id) {
    // The check must come before the lookup, because id 0 or 13 would read outside the table; 901
    // has no entry there and stands for the proving ground.
    if (id != kTestZone && (id < 1 || id > kZoneCount)) refuse(kRefused, Words{"没有这个区", "There is no such zone"});
    const auto& zone = id == kTestZone ? kProvingGround : kZones[id - 1];
    return {{"zone_id", id}, {"zone_name", world.say(zone.name)}, {"status", zone.status}};
}

// The accessor picks the field to compare, so one search serves both kinds of account. The result
// points into the world's own list, or is null when no record matches.
Registration* findUser(World& world, const std::string& (Registration::*field)() const, const std::string& value) {
    return findBy(*world.get(kRegistrations).mutable_list(), field, value);
}

Registration& userOf(World& world, const std::string& account) {
    if (auto* user = findUser(world, &Registration::account, account)) return *user;
    auto& user = *world.get(kRegistrations).add_list();
    user.set_account(account);
    return user;
}

std::string guestOf(const WebRequest& request) {
    return "guest" + md5Hex(request.field("uuid")).substr(0, kGuestDigits);
}

/// A client's version text ends in the number of its last package.
int installedNumber(std::string_view version) {
    // "1.4.12" gives 12. Text whose last part is no number gives 0, which is below the first
    // package, so all packages then count as new.
    return parseNumber<int>(split(version, '.').back()).value_or(0);
}

std::string packagePath(int number) {
    return fmt::format("/packages/{}.zip", number);
}

/// A full file becomes the one before, with ".old" before its ending, so that the newest entries are kept.
void appendEntry(const Path& file, std::string_view entry) {
    std::error_code missing;
    // On failure `file_size` returns the largest value, which would pass the comparison, so
    // `missing` is tested too. The size is checked before writing, so a file of 3999999 bytes
    // still takes one more entry.
    if (std::filesystem::file_size(file, missing) >= kLongestEntryFile && !missing) {
        auto old = file;
        // "errors.txt" becomes "errors.old.txt" and replaces an earlier one, so at most two files
        // are kept for each name.
        std::filesystem::rename(file, old.replace_extension(".old" + file.extension().string()));
    }
    // The flush makes a failed write show in the stream's state before it is tested; otherwise the
    // text could still sit in the buffer.
    if (!(std::ofstream(file, std::ios::app) << entry.substr(0, kLongestEntry) << "\n\n" << std::flush))
        fail("{}: cannot be written", file.string());
}

}  // namespace

// One line of the table in `findRoute`. `Signed` has `answer` call `checkSign` before the handler;
// the two `Open` handlers that deliver orders verify a proof of their own.
struct WebService::Route {
    enum Method { Get, Post };
    enum Proof { Open, Signed };

    std::string_view path;
    Method method;
    Proof proof;
    Json (WebService::*act)(World&, const WebRequest&);
};

const WebService::Route* WebService::findRoute(const WebRequest& request) {
    static constexpr Route kRoutes[] = {
        {"test", Route::Get, Route::Open, &WebService::probe},
        {url::POST_USER_REG, Route::Post, Route::Signed, &WebService::registerUser},
        {url::POST_USER_BIND, Route::Post, Route::Signed, &WebService::bindUser},
        {url::GET_BIG_ZONES, Route::Get, Route::Signed, &WebService::bigZones},
        {url::GET_ZONE_LIST, Route::Get, Route::Signed, &WebService::zoneList},
        {url::GET_ZONE_STATUS, Route::Get, Route::Signed, &WebService::zoneStatus},
        {url::GET_UPDATE_VERSION, Route::Get, Route::Signed, &WebService::versions},
        {url::POST_PAY_CREATE, Route::Post, Route::Signed, &WebService::createOrder},
        {url::POST_PAY_GOOGLEPLAY, Route::Post, Route::Open, &WebService::confirmOrder},
        {url::POST_PAY_WEB_TOKEN, Route::Post, Route::Signed, &WebService::webPaymentToken},
        {"pay/webnotice", Route::Post, Route::Open, &WebService::webPaymentNotice},
        {url::POST_BUG_SEND, Route::Post, Route::Signed, &WebService::keepFeedback},
        {url::POST_ERROR, Route::Post, Route::Open, &WebService::keepErrorReport},
        {"voice/upload", Route::Post, Route::Signed, &WebService::keepVoice},
    };
    for (const auto& route : kRoutes) {
        if (route.path == request.path && (route.method == Route::Post) == request.is_post) return &route;
    }
    return nullptr;
}

WebAnswer WebService::answer(const WebRequest& request) {
    const auto* route = findRoute(request);
    if (!route) return serveFile(request.path);
    Json reply;
    try {
        // The sign check and the handler share one transaction. Just a refusal is caught here;
        // other errors go on to the web server's `answer`, which has a 500 ready.
        realm.transact([&](World& world) {
            if (route->proof == Route::Signed) checkSign(world, request);
            reply = (this->*route->act)(world, request);
        });
    } catch (const Refusal& refusal) {
        reply = {{"code", kRefused}, {"msg", realm.say(refusal.words)}};
    }
    // Also a refusal names its order, so that the client can limit its retries.
    if (const auto order = parseNumber<std::int64_t>(request.field("orderId"))) reply["order_id"] = *order;
    // Text from the request, such as the account, can come back in the reply and may hold broken
    // UTF-8; `replace` substitutes a character where the default would throw.
    return {.body = reply.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

WebAnswer WebService::serveFile(const std::string& path) const {
    if (auto voice = serveVoice(path)) return *voice;
    for (const auto& [number, package] : packages) {
        if (path != packagePath(number)) continue;
        auto bytes = package.archive;
        // Flipping one bit in the middle keeps the announced size, so only the digest gives the
        // damage away. An empty archive has no byte to flip.
        if (package.corrupt && !bytes.empty()) bytes[bytes.size() / 2] ^= 1;
        return {.body = bytes, .content_type = "application/zip"};
    }
    return {kNotFound, "Not Found", "text/plain"};
}

// The sign is the MD5 of channel type, key, app id and timestamp run together: type 7, key "k",
// app id "a" and timestamp "100" give the digest of "7ka100".
void WebService::checkSign(World& world, const WebRequest& request) const {
    // Two candidates: the app id in the request, and the one stored for the account at
    // registration, which serves requests that do not send theirs.
    std::vector app_ids{request.field("appid")};
    if (const auto* user = findUser(world, &Registration::account, request.field("account"))) {
        app_ids.push_back(user->app_id());
    }
    // Several channels may share a type.
    for (const auto& [name, channel] : realm.options.settings.channels) {
        if (std::to_string(channel.type) != request.field("channel")) continue;
        for (const auto& app_id : app_ids) {
            const auto text = fmt::format("{}{}{}{}", channel.type, channel.key, app_id, request.field("timestamp"));
            if (md5Hex(text) == request.field("sign")) return;
        }
    }
    log::warning("sandbox: a request for {} was turned away, because its sign is wrong", request.path);
    refuse(kRefused, Words{"签名错误", "The request's sign is wrong"});
}

/// The field `voice` holds the recording in Base64, and `account_id` names the role that speaks, whose login's `token`
/// the upload carries; the answer's `url` is where it can be played.
Json WebService::keepVoice(World& world, const WebRequest& request) {
    const auto& speaker = world.role(numberField<std::int64_t>(request, "account_id"));
    // The request names the speaker itself, so the realm has to vouch for that role's account
    // before anything is stored.
    if (!realm.vouchesFor(speaker.account, request.field("token"), request.on_loopback)) {
        refuse(kRefused, Words{"只有登录的角色能发语音", "Only the role that is logged in can send its voice"});
    }
    const auto bytes = base64Decode(request.field("voice"));
    if (!bytes) refuse(kRefused, Words{"语音无法保存", "The voice message cannot be kept"});
    // The qualified name reaches the free function, which the member of the same name would hide.
    return good({{"url", sandbox::keepVoice(world, voiceFolder(), speaker.account, *bytes)}});
}

/// "/voices/N.wav" for the Nth upload; "greeting.wav" is the bots' own.
std::optional<WebAnswer> WebService::serveVoice(const std::string& path) const {
    if (path == kGreeting) return WebAnswer{.body = botGreeting(), .content_type = "audio/wav"};
    std::optional<Path> file;
    // Only the lookup needs the world; the file is read after the transaction. One that cannot be
    // read counts as not found, like an unknown path.
    realm.transact([&](World& world) { file = voiceFile(world, voiceFolder(), path); });
    if (!file) return std::nullopt;
    try {
        return WebAnswer{.body = readFile(*file), .content_type = "audio/wav"};
    } catch (const Error& error) {
        log::warning("sandbox: {}", error.what());
        return std::nullopt;
    }
}

Path WebService::voiceFolder() const {
    return realm.options.data_folder / "voices";
}

Json WebService::probe(World&, const WebRequest&) {
    return good();
}

// A kit account that was bound earlier leads back to its account: once "guest1a2b3c4d" is bound to
// "K7", a login as "K7" answers with `account` "guest1a2b3c4d" and `origin_account` "K7". Any
// other account stands for itself.
Json WebService::registerUser(World& world, const WebRequest& request) {
    const auto guest = guestOf(request);
    const auto origin = request.field("account").empty() ? guest : request.field("account");
    const auto* bound = findUser(world, &Registration::kit_account, origin);
    const auto account = bound ? bound->account() : origin;
    // Creates the record on a first login. `checkSign` reads this app id for later requests of the
    // account.
    userOf(world, account).set_app_id(request.field("appid"));

    // `is_bind` tells about this device's guest, which need not be the account that logs in.
    const auto* device = findUser(world, &Registration::account, guest);
    const bool is_bound = device && device->has_kit_account();
    // `upper_bound` finds the first package above the installed one: with packages 3 and 4,
    // version "1.0.3" finds 4 and is outdated, while "1.0.4" finds none.
    const bool outdated = packages.upper_bound(installedNumber(request.field("version"))) != packages.end();
    // Unguessable, since the logins, orders and voice uploads that carry it speak for the account.
    const auto token = md5Hex(fmt::format("{}{}{}", account, world.now(), world.random().real()));
    realm.issueToken(account, token);
    return good({{"account", account}, {"origin_account", origin}, {"is_bind", is_bound ? 1 : 0}, {"token", token}},
                new_app_url ? kNewApplication
                : outdated  ? kNewResources
                            : kOk);
}

Json WebService::bindUser(World& world, const WebRequest& request) {
    const auto kit_account = request.field("openid");
    const auto account = request.field("account");
    require(!kit_account.empty() && world.hasRole(account), ERROR_REQUEST_PARAM_ERROR);
    const auto* bound = findUser(world, &Registration::kit_account, kit_account);
    // Binding the same pair again passes. A kit account with a role of its own is refused, since
    // `registerUser` would from then on lead its logins to the bound account and leave that role
    // out of reach.
    if (bound ? bound->account() != account : world.hasRole(kit_account)) {
        refuse(kRefused, Words{"该账号已有角色", "That account already has a role"});
    }
    userOf(world, account).set_kit_account(kit_account);
    return good();
}

// The first and the last zone go on top. The count of big zones rounds up: (12 + 10 - 1) / 10 is
// 2, the second holding zones 11 and 12.
Json WebService::bigZones(World& world, const WebRequest&) {
    return good({{"top_zones", Json::array({zoneRecord(world, 1), zoneRecord(world, kZoneCount)})},
                 {"test_zones", Json::array({zoneRecord(world, kTestZone)})},
                 {"bigzone_nums", (kZoneCount + kZonesInABigZone - 1) / kZonesInABigZone}});
}

Json WebService::zoneList(World& world, const WebRequest& request) {
    const int big_zone = numberField(request, "bigzone");
    auto zones = Json::array();
    for (int id = 1; id <= kZoneCount; ++id) {
        // Zones 1 to 10 fall into big zone 1, and 11 into 2. An unknown big zone gives an empty
        // list, not a refusal.
        if ((id - 1) / kZonesInABigZone + 1 == big_zone) zones.push_back(zoneRecord(world, id));
    }
    return good({{"zone", zones}});
}

Json WebService::zoneStatus(World& world, const WebRequest& request) {
    auto zone = zoneRecord(world, numberField(request, "zone"));
    zone["ip"] = kLoopback;
    zone["port"] = game_port;
    const Words notice{"本区正在维护，请选择其他区。", "This zone is closed for maintenance. Please choose another."};
    zone["remark"] = zone["status"] == kMaintenance ? world.say(notice) : "";
    return good({{"zone", zone}});
}

Json WebService::versions(World& world, const WebRequest& request) {
    if (new_app_url) {
        const Words notice{"发现新版本，请下载安装。", "A new version is out. Please download and install it."};
        return good({{"content", world.say(notice)}, {"game_url", *new_app_url}}, kNewApplication);
    }
    // Lists each package above the installed one, so a client at 2 is offered both 3 and 4.
    auto due = Json::array();
    for (const auto& [number, package] : packages) {
        if (number <= installedNumber(request.field("version_no"))) continue;
        due.push_back({{"version_no", fmt::format("{}.{}", GameConfig::VERSION_APP, number)},
                       {"resource_url", fmt::format("http://{}{}", request.host, packagePath(number))},
                       {"resource_md5", md5Hex(package.archive)},
                       {"resource_size", package.archive.size()}});
    }
    return due.empty() ? good() : good({{"versions", due}}, kNewResources);
}

/// The product id under which the request's channel sells the product; the game's own id where it has none.
std::string WebService::storeProductId(const WebRequest& request, int recharge_id) const {
    // A channel of the right type without an id for this product is passed over, as another of
    // that type may have one. Each id returned here is also accepted by `sellsAs`.
    const auto row = csv<RechargeRow>(recharge_id);
    for (const auto& [name, channel] : realm.options.settings.channels) {
        if (!row || std::to_string(channel.type) != request.field("channel")) continue;
        if (const auto cell = row->cell("channel_" + name); cell && !cell.text().empty()) return cell.text();
    }
    return std::to_string(recharge_id);
}

// The token is checked before the order is placed, so a refused request leaves none behind.
// Delivery comes later, through `confirmOrder` or `webPaymentNotice`.
Json WebService::createOrder(World& world, const WebRequest& request) {
    const int recharge_id = numberField(request, "recharge");
    const auto account = request.field("account");
    if (!realm.vouchesFor(account, request.field("token"), request.on_loopback)) {
        refuse(kRefused, Words{"只有登录的角色能下单", "Only the role that is logged in can place its orders"});
    }
    return good({{"order_id", placeOrder(world.role(account), recharge_id)},
                 {"recharge_id", storeProductId(request, recharge_id)}});
}

// The client names its order; the amount and the player come from the order, and the merchant's key stays here.
Json WebService::webPaymentToken(World& world, const WebRequest& request) {
    const auto order_id = numberField<std::int64_t>(request, "order_id");
    auto& role = world.role(request.field("account"));
    // No open order leaves an empty row, so this case and an unknown product end in the same
    // refusal, and `recharge_id` holds a value after it.
    const auto recharge_id = openOrder(role, order_id);
    const auto row = recharge_id ? csv<RechargeRow>(*recharge_id) : RechargeRow();
    if (!row) refuse(kRefused, Words{"没有这个订单", "There is no such order"});
    const auto& merchant = realm.options.merchant;
    // Seconds since 1970 as UTC text: 86400 becomes 1970-01-02T00:00:00Z.
    const auto utc = [](std::int64_t seconds) {
        return fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", fmt::gmtime(static_cast<std::time_t>(seconds)));
    };
    const auto& player = role.player();
    const Json body{{"user", {{"id", {{"hidden", true}, {"value", std::to_string(player.account_id())}}}}},
                    {"settings",
                     {{"language", "en"},
                      {"mode", merchant.mode},
                      {"project_id", merchant.project_id},
                      {"external_id", std::to_string(order_id)}}},
                    {"purchase", {{"checkout", {{"currency", "USD"}, {"amount", row->price()}}}}},
                    {"custom_parameters",
                     {{"user_level", player.level()},
                      {"registration_date", utc(player.create_time())},
                      {"last_active_date", utc(player.last_login())},
                      {"order_id", order_id},
                      {"recharge_id", *recharge_id}}}};
    const auto token = merchantToken(body, fmt::format("{}:{}", merchant.merchant_id, merchant.api_key));
    if (!token) refuse(kRefused, Words{"支付服务拒绝了请求", "The payment service turned the request away"});
    return good({{"token", *token}});
}

// Records each body, also one it turns away, and gives no token when the credentials or the
// project differ. The body must have `settings.project_id`, because reading a missing key of a
// constant JSON object is undefined.
std::optional<std::string> WebService::merchantToken(const Json& body, const std::string& credentials) {
    merchant_requests.push_back(body.dump());
    const auto& merchant = realm.options.merchant;
    if (credentials != fmt::format("{}:{}", merchant.merchant_id, merchant.api_key)) return std::nullopt;
    if (body["settings"]["project_id"] != merchant.project_id) return std::nullopt;
    return md5Hex(body.dump() + merchant.api_key);
}

// Order 12 at 4.99 with the key "k" is signed as "12|4.99|k". The bars keep the parts apart, so
// that a digit moved from one to the next changes the sign.
std::string WebService::noticeSign(std::string_view order_id, std::string_view amount, std::string_view notice_key) {
    return md5Hex(fmt::format("{}|{}|{}", order_id, amount, notice_key));
}

// The merchant tells of a paid order. A notice sent again is answered as the first, and credits nothing more.
Json WebService::webPaymentNotice(World& world, const WebRequest& request) {
    const auto order_text = request.field("order_id");
    const auto amount = request.field("amount");
    // The sign covers the texts as they arrived, so "4.990" needs another sign than "4.99",
    // although both are the same amount.
    if (noticeSign(order_text, amount, realm.options.merchant.notice_key) != request.field("sign")) {
        refuse(kRefused, Words{"通知的签名错误", "The notice's sign is wrong"});
    }
    const auto order_id = numberField<std::int64_t>(request, "order_id");
    const auto product = orderedProduct(world, order_id);
    const auto price = product ? store_receipt::priceOf(*product) : std::nullopt;
    if (!price) refuse(kRefused, Words{"没有这个订单", "There is no such order"});
    // An amount that is no number parses to nothing, which equals no price, so it is refused too.
    if (parseNumber<double>(amount) != *price)
        refuse(kRefused, Words{"金额与订单不符", "The amount is not the order's"});
    deliverOrder(world, order_id);
    return good();
}

// Any channel's id will do, since `confirmOrder` does not look at the request's channel; the
// game's own id fits as well, because `storeProductId` falls back to it.
bool WebService::sellsAs(int recharge_id, const std::string& product_id) const {
    if (product_id == std::to_string(recharge_id)) return true;
    const auto row = csv<RechargeRow>(recharge_id);
    return row && std::ranges::any_of(realm.options.settings.channels, [&](const auto& channel) {
               const auto cell = row->cell("channel_" + channel.first);
               return cell && cell.text() == product_id;
           });
}

// The client's hash proves only that the client sent it, since its word ships with the client; the store's signature
// proves the purchase, and the purchase must be of this order's product at its price.
Json WebService::confirmOrder(World& world, const WebRequest& request) {
    const Words invalid{"收据无效", "The receipt is not valid"};
    const auto proof = request.field("orderId") + request.field("receipt") + realm.options.settings.receipt_hash_word;
    if (md5Hex(proof) != request.field("hash")) refuse(kRefused, invalid);
    const auto order_id = numberField<std::int64_t>(request, "orderId");
    const auto purchase = store_receipt::read(request.field("receipt"), realm.options.store_key);
    const auto product = orderedProduct(world, order_id);
    // The receipt must name this very order, or one purchase could be shown for several. A product
    // without a price fails too, because an empty price is unequal to any amount.
    if (!purchase || purchase->order_id != order_id || !product || !sellsAs(*product, purchase->product_id) ||
        store_receipt::priceOf(*product) != purchase->amount) {
        log::warning("sandbox: a receipt for order {} was turned away", order_id);
        refuse(kRefused, invalid);
    }
    deliverOrder(world, order_id);
    return good();
}

Json WebService::keepFeedback(World&, const WebRequest& request) {
    require(!request.field("content").empty(), ERROR_REQUEST_PARAM_ERROR);
    // The length limit in `appendEntry` covers the account and the content together.
    appendEntry(realm.options.data_folder / "feedback.txt", request.field("account") + ": " + request.field("content"));
    return good();
}

Json WebService::keepErrorReport(World&, const WebRequest& request) {
    appendEntry(realm.options.data_folder / "errors.txt", request.field("error"));
    return good();
}

}  // namespace sandbox
