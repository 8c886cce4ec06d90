/*
 * Builds the sandbox's rule set: one `Rules` object passes through each feature's function in turn
 * and is returned by value. The macro both declares the function and calls it, so no header has to
 * list the features. Hooks depend on the order, so moving a line can change what a request does.
 */
#include "sandbox/core/Rules.h"

namespace sandbox {

// A feature is one function, in its own folder under features/, that adds its handlers and hooks to the rules.
#define FEATURE(add)        \
    void add(Rules& rules); \
    add(rules)

/// Hooks run in the order of this list.
Rules allRules() {
    Rules rules;
    // The declaration inside this body names a function of the namespace `sandbox`, so a feature
    // must define its function there, outside an unnamed namespace, as `void add...(Rules&)`. A
    // misspelt name still compiles and fails only at link time. The macro expands to two
    // statements, so it cannot be the unbraced body of an `if`.
    FEATURE(addAllowances);
    FEATURE(addUnits);
    FEATURE(addStages);
    FEATURE(addSession);
    FEATURE(addRecordPushes);
    FEATURE(addTutorial);
    FEATURE(addCityMap);
    FEATURE(addCampaign);
    FEATURE(addNaming);
    FEATURE(addProfile);
    FEATURE(addSharing);
    FEATURE(addNotices);
    FEATURE(addLineUps);
    FEATURE(addHeroRoster);
    FEATURE(addHeroSkills);
    FEATURE(addPotential);
    FEATURE(addHeroTalents);
    FEATURE(addHeroMedals);
    FEATURE(addGuns);
    FEATURE(addCarriers);
    FEATURE(addPets);
    FEATURE(addPetAdventures);
    FEATURE(addBag);
    FEATURE(addFeeding);
    FEATURE(addWearing);
    FEATURE(addEquipGrowth);
    FEATURE(addMelting);
    FEATURE(addSweeps);
    FEATURE(addTower);
    FEATURE(addFactory);
    FEATURE(addIntelligence);
    FEATURE(addTargets);
    FEATURE(addActivities);
    FEATURE(addPromotions);
    FEATURE(addSevenDays);
    FEATURE(addShops);
    FEATURE(addTreasures);
    FEATURE(addBoxes);
    FEATURE(addRichman);
    FEATURE(addLottery);
    FEATURE(addBattles);
    FEATURE(addCashShop);
    FEATURE(addCharge);
    FEATURE(addLeagues);
    FEATURE(addLeagueGatherings);
    FEATURE(addSlotMachine);
    FEATURE(addGuildWar);
    FEATURE(addLeagueBoss);
    FEATURE(addLadder);
    FEATURE(addHonorBattles);
    FEATURE(addTournament);
    FEATURE(addRankings);
    FEATURE(addWorldBoss);
    FEATURE(addFriends);
    FEATURE(addGifts);
    FEATURE(addChat);
    FEATURE(addRooms);
    FEATURE(addTeamStages);
    FEATURE(addPurchases);
    FEATURE(addMissions);
    FEATURE(addMail);
    FEATURE(addCitadel);
    FEATURE(addAuction);
    FEATURE(addFreeEnergy);
    FEATURE(addSignIn);
    FEATURE(addOnlineRewards);
    FEATURE(addWelfareGifts);
    return rules;
}

}  // namespace sandbox
