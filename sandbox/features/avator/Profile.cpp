// What the player panel changes: the avatar and, for a price, the name.

#include "app/comm/Renaming.h"
#include "sandbox/Feature.h"
#include "sandbox/rules/Roles.h"

namespace sandbox {

void addProfile(Rules& rules) {
    rules.on<Int32ID>(PLAYER_SET_AVATAR, [](Role& role, const Int32ID& avatar) {
        // A hero that is still locked does not fit, so choosing its avatar is refused with the
        // same ERROR_HERO_NOT_EXIST as a hero the role lacks.
        const auto fits = [&](const MercenaryInfo& hero) {
            return hero.unlock() && hero.mercenary_id() == avatar.id();
        };
        require(std::ranges::any_of(role.heroes(), fits), ERROR_HERO_NOT_EXIST);
        role.player().set_hero_id(avatar.id());
        return avatar;
    });
    rules.on<StringKey>(PLAYER_CHANGE_NAME, [](Role& role, const StringKey& name) {
        giveName(role, name.key());
        // A rename card goes first, and one is enough; kRenameDiamonds is charged only when the
        // role owns no card, so a rename never costs both.
        if (amountOwned(role, kRenameCard) > 0) {
            pay(role, kRenameCard, 1);
        } else {
            pay(role, REWARD_TYPE_POINT, kRenameDiamonds);
        }
        return name;
    });
}

}  // namespace sandbox
