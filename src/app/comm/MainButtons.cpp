/*
 * Answers what is configured for a main-screen button by looking its name up in one of three
 * constant tables. Each public function searches its own table through the shared `find`, and an
 * unlisted name comes back as an empty optional. Only the right-top lookup adds something to what
 * its table holds: the status, worked out per call.
 */
#include "app/comm/MainButtons.h"

#include <span>
#include <utility>

namespace korvane {
namespace {

template <class Value>
using Button = std::pair<std::string_view, Value>;

constexpr Button<SpriteCfg> kSpriteButtons[]{
    {"btn_ranking", {0, 10027, 1, 1}},  {"btn_delay", {0, 10022, 1, 1}}, {"btn_partner", {0, 10503, 1, 1}},
    {"btn_strong", {0, 10008, 1, 2}},   {"btn_gun", {0, 0, 1, 0}},       {"btn_bag", {0, 0, 1, 0}},
    {"btn_player", {0, 0, 1, 0}},       {"btn_more", {0, 0, 2, 0}},      {"btn_league", {0, 10024, 2, 1}},
    {"btn_social", {0, 11007, 2, 1}},   {"btn_task", {0, 0, 3, 0}},      {"btn_set", {0, 0, 3, 0}},
    {"btn_announcement", {0, 0, 3, 0}}, {"btn_world", {0, 10003, 3, 2}},
};

constexpr int kAlwaysShown = 0;
constexpr int kFirstTimedKind = 4;

// The entries leave `status` at 0, as `GetRightTopCfg` fills it in on the copy it returns.
constexpr Button<RightTopCfg> kRightTopButtons[]{
    {"btn_pay", {0}},          {"btn_reward_main", {0}},
    {"btn_pay_activity", {0}}, {"btn_partner_lottery", {1, 10503}},
    {"btn_seven", {1, 10021}}, {"btn_challenge", {1, 10015}},
    {"btn_pass", {2, 10506}},  {"btn_help", {3, 16}},
    {"btn_activity", {3, 16}}, {"btn_first_pay", {4}},
    {"btn_camp_war", {4}},     {"btn_world_boss1", {4}},
    {"btn_world_boss2", {4}},  {"btn_legion_war", {4}},
};

constexpr Button<int> kSubButtons[]{
    {"btn_skill", 1},       {"btn_set", 15},        {"btn_up", 15},       {"btn_title", 15},      {"btn_rest", 15},
    {"btn_upgrade", 18},    {"btn_world_boss", 19}, {"btn_make", 20},     {"btn_black_hole", 20}, {"btn_wanted", 21},
    {"btn_medicament", 25}, {"btn_baptize", 26},    {"btn_camp_war", 26}, {"btn_research", 27},   {"btn_expert", 27},
    {"btn_escort", 30},     {"btn_nightmare", 35},  {"btn_magic", 40},    {"btn_fashion", 42},    {"btn_chip", 45},
    {"btn_kernel", 48},
};

// `Value` has to be named at the call, because it cannot be deduced from an array that is still to
// be converted to a span.
template <class Value>
std::optional<Value> find(std::span<const Button<Value>> buttons, std::string_view wanted) {
    for (const auto& [name, value] : buttons) {
        if (name == wanted) return value;
    }
    return std::nullopt;
}

}  // namespace

std::optional<SpriteCfg> GetSpriteCfg(std::string_view button) {
    return find<SpriteCfg>(kSpriteButtons, button);
}

std::optional<int> GetSubSpriteCfg(std::string_view button) {
    return find<int>(kSubButtons, button);
}

std::optional<RightTopCfg> GetRightTopCfg(std::string_view button, int open_status) {
    auto cfg = find<RightTopCfg>(kRightTopButtons, button);
    // Kind 0 gives status 1, kinds 1 to 3 give their own number, and from 4 on the caller's
    // `open_status` decides. So `btn_pass` gets 2, while `btn_camp_war` gets 0 unless the caller
    // passes something else.
    if (cfg) cfg->status = cfg->kind == kAlwaysShown ? 1 : cfg->kind < kFirstTimedKind ? cfg->kind : open_status;
    return cfg;
}

}  // namespace korvane
