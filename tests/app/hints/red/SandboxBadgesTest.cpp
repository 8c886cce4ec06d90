/*
 * Logs a sandbox role in and asks RedManager::_checkRed directly which badge kinds are lit for
 * that role. A query carries a code and perhaps the unit it is about, and litKinds reduces the
 * answers to the set of codes that were lit for at least one unit. The queries are built from the
 * state of the role that is logged in, so logIn has to come before litKinds. One test checks a
 * freshly created role and the other the role named veteran, and both look at selected kinds
 * rather than the whole set.
 */
#include "app/global/HeroManager.h"
#include "app/global/UnitElements.h"
#include "app/global/WeaponManager.h"
#include "app/hints/red/RedManager.h"
#include "tests/app/session/SessionTest.h"

namespace korvane {
namespace {

using namespace RedTypes;

class SandboxBadgesTest : public SessionTest {
protected:
    /// Asks every kind about every unit, without the gates, and gives the codes of those that were lit.
    static std::set<int> litKinds() {
        // The gun list is fetched once and serves three uses: its main and vice guns go into the
        // fixed queries, and its full list is walked further down.
        const auto guns = state::weapon().getAllGunList();
        std::vector<RedQuery> queries{Hero,
                                      NewHero,
                                      PotentialBattle,
                                      HeroUp,
                                      GunMain(guns->main),
                                      GunVect(guns->vice),
                                      GunUpBattle,
                                      GunStore,
                                      Carrier,
                                      CarrierUp,
                                      EquipUp,
                                      Mission,
                                      Friend,
                                      FriendApply,
                                      FriendPower,
                                      Seven,
                                      SevenLogin,
                                      SevenTarget,
                                      SevenLoginDay(1),
                                      SevenTargetDay(1),
                                      SevenChallenge,
                                      SevenChallengeDay(1),
                                      FuLi,
                                      Sign,
                                      ZaiXian,
                                      Vip,
                                      VipBuy,
                                      Treasure,
                                      Mail,
                                      Activity,
                                      ActivityType("ENERGY_FREE"),
                                      SportReward,
                                      SportRewardScore,
                                      WeekReward,
                                      BattleTeam,
                                      MedalMain,
                                      Pet,
                                      Custom(false)};
        // The per-unit queries are appended to the same vector, so fixed and per-unit kinds are
        // asked and counted in one pass.
        const auto add = [&](std::initializer_list<RedQuery> more) { queries.insert(queries.end(), more); };
        for (const auto& row : state::hero().createListData()) {
            // A row may have an id_hero of 0. HeroUnLock then falls back to the row's own id,
            // while the other queries are still made with 0 and whatever getHero returns for it.
            const auto id = row.id_hero;
            const auto hero = state::hero().getHero(id);
            add({MainGunHas(id), ViceGunHas(id), MainGunUp(id), ViceGunUp(id), SkillUp(hero),
                 HeroUnLock(id ? id : row.id), Potential(hero), NewHeroSinger(id), MedalLightPin(hero), MedalUp(hero),
                 Talent(id), Talent_Node(hero, 1001, 0)});
            for (int slot = 1; slot <= 6; ++slot) {
                // The piece worn in the slot is passed as both arguments of EquipChangeNewCom,
                // because this sweep needs the kind to be asked, not two different pieces to be
                // compared.
                const auto worn = state::hero().onGetEquip(id, slot);
                add({BodyUp(id, slot), Equip(id, slot), EquipChange(id, slot), EquipNew(id, slot),
                     EquipChangeNew(id, slot), EquipChangeNewCom(worn, worn), EquipJin(worn)});
            }
        }
        for (const auto& gun : guns->all)
            add({GunUp(gun->gun_id), GunShen(gun->gun_id), GunLast(gun->gun_id), GunGai(gun->gun_id)});
        for (const auto& [id, _] : CarrierManager::getCarrierArmature())
            add({CarrierStar(id), CarrierSkill(id), CarrierSoon(id), CarrierUpOne(id)});
        for (const auto& [id, _] : PetManager::getPetArmature()) add({PetUnlock(id), PetStar(id), PetQuality(id)});

        // Both are sets of codes, so a kind asked about many units counts once, and a single lit
        // unit is enough to put its kind into the result.
        std::set<int> asked, lit;
        for (const auto& query : queries) {
            asked.insert(query.code);
            if (RedManager::_checkRed(query)) lit.insert(query.code);
        }
        // The fixed list gives 38 codes, a hero 12, an equipment slot 7, a gun 4, a carrier 4 and
        // a pet 3, which makes 68. The number therefore also proves that no loop ran empty:
        // without any pet it would be 65. A new kind has to be added to the queries and to this
        // number together.
        EXPECT_EQ(asked.size(), 68u);
        return lit;
    }
};

TEST_F(SandboxBadgesTest, ANewRoleCanAffordLittleButItsGun) {
    // The role has to exist in the sandbox before it can be logged in by the same name.
    sandbox.createRole("recruit");
    logIn("recruit");
    const auto lit = litKinds();
    EXPECT_TRUE(lit.contains(GunUp.code));
    // The code is streamed into the message because a failure inside the loop would not otherwise
    // tell which kind was lit.
    for (const int code : {Hero.code, Carrier.code, Pet.code, GunShen.code, BattleTeam.code, SportReward.code})
        EXPECT_FALSE(lit.contains(code)) << code;
}

TEST_F(SandboxBadgesTest, TheVeteranCanGrowEverywhere) {
    logIn("veteran");
    // A superset match lets further kinds be lit without failing, so the test breaks when one of
    // these thirteen goes dark and not when the role gains another badge.
    EXPECT_THAT(litKinds(),
                testing::IsSupersetOf({Hero.code, HeroUnLock.code, HeroUp.code, SkillUp.code, Potential.code,
                                       Talent.code, MedalLightPin.code, Equip.code, GunUp.code, GunShen.code,
                                       CarrierStar.code, PetUnlock.code, PetStar.code}));
}

}  // namespace
}  // namespace korvane
