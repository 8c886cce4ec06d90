// The server's clock and the lists that a client asks for after its login.

#include "sandbox/Feature.h"

namespace sandbox {
namespace {

// Answers the command with the role's stacks whose page matches. The page is captured by value
// because the handler runs long after this call has returned.
void servePage(Rules& rules, int cmd, ItemPageTypes page) {
    rules.on(cmd, [page](Role& role) {
        ItemInfoList stacks;
        // Set before the filter, so that a reply without stacks still names its page.
        stacks.set_current_page(page);
        for (const auto& stack : role.items()) {
            if (stack.page() == page) *stacks.add_list() = stack;
        }
        return stacks;
    });
}

// Wraps the role's one flags record as the single entry of a list, the shape this reply has,
// unlike that of PLAYER_FLAG_GET.
PlayerFlagList vipTimes(Role& role) {
    PlayerFlagList times;
    *times.add_list() = role.flags();
    return times;
}

}  // namespace

void addSession(Rules& rules) {
    rules.on<Int32ID>(GET_SERVER_TIME, [](Role& role, const Int32ID& client_time) {
        // The client's own time goes back as `id`, beside the server's clock as `value`.
        return PROTO<Int32IDValue>(client_time.id(), role.world.now());
    });
    rules.on(CLIENT_LOGIN_OK, [](Role& role) {
        // Hooks run in the order they were added, so a later one sees what earlier ones changed.
        for (const auto& hook : role.world.rules().on_login) hook(role);
    });
    rules.withoutReply(CLIENT_LOGIN_OK);

    servePage(rules, ITEM_GET_LIST, ITEM_PAGE_BAG);
    servePage(rules, ITEM_BUY_BACK_LIST, ITEM_PAGE_BUY_BACK);
    servePage(rules, GUN_PIECE_LIST, ITEM_PAGE_GUN_PIECE);
    servePage(rules, HERO_PIECE_LIST, ITEM_PAGE_HERO_PIECE);
    servePage(rules, CARRIER_PIECE_LIST, ITEM_PAGE_CARRIER_PIECE);
    servePage(rules, PET_PIECE_LIST, ITEM_PAGE_PET_PIECE);
    rules.serve(PLAYER_GET_SKILL_LIST, kSkills);
    rules.serve(FASHION_LIST, kFashions);
    rules.serve(PLAYER_FLAG_GET, kFlags);
    rules.serve(NOTIFY_INFO_LIST, kNotifications);
    rules.serve(HERO_LIST, kHeroes);
    rules.serve(GUN_LIST, kGuns);
    rules.serve(PASS_ENEMY_TEAM_LIST, kStages);
    rules.serve(CARRIER_LIST, kCarriers);
    rules.serve(PET_LIST, kPets);
    // A change to the line-ups is pushed whole under this same command, so reply and push must
    // keep one message type; MEDAL_LIST works alike.
    rules.serve(HERO_BATTLE_LIST, kLineUps);
    rules.serve(GAME_PARAM_LIST, kPromotions);
    rules.serve(MEDAL_LIST, kMedals);
    rules.on(VIP_TIMES_QUERY, vipTimes);
}

}  // namespace sandbox
