#include "app/module/Features.h"

#include "app/face/MyApp.h"
#include "app/system/ChannelDisplay.h"
#include "app/system/ErrorReports.h"
#include "app/system/Screens.h"

namespace korvane {

// A feature is one function, `install...` in the Install.cpp of its folder, that registers its screens with the
// registry. The session takes the application; a service below it is handed the signals and the parts that it uses.
#define FEATURE(install)            \
    void install(Screens& screens); \
    install(application.screens())
#define SERVICE(install)              \
    void install(MyApp& application); \
    install(application)

/// They run in the order of this list.
void installFeatures(MyApp& application) {
    installChannelDisplay(application.net());
    SERVICE(installSession);
    installErrorReports(application.initialised, application.error_raised);
    FEATURE(installMissions);
    FEATURE(installPurchases);
    FEATURE(installWays);
    FEATURE(installSetting);
    FEATURE(installAvator);
    FEATURE(installNotice);
    FEATURE(installAssistant);
    FEATURE(installTarget);
    FEATURE(installSquad);
    FEATURE(installSweep);
    FEATURE(installLogin);
    FEATURE(installResults);
    FEATURE(installMainScene);
    FEATURE(installPass);
    FEATURE(installMail);
    FEATURE(installFriends);
    FEATURE(installLeague);
    FEATURE(installLeaguePlay);
    FEATURE(installLeagueWar);
    FEATURE(installLeagueBoss);
    FEATURE(installGifts);
    FEATURE(installHeroes);
    FEATURE(installGuns);
    FEATURE(installEquip);
    FEATURE(installChat);
    FEATURE(installLottery);
    FEATURE(installRichman);
    FEATURE(installChallenge);
    FEATURE(installTower);
    FEATURE(installFactory);
    FEATURE(installIntelligence);
    FEATURE(installTreasures);
    FEATURE(installShops);
    FEATURE(installCharge);
    FEATURE(installSeven);
    FEATURE(installBoxes);
    FEATURE(installPets);
    FEATURE(installCarriers);
    FEATURE(installPotential);
    FEATURE(installTalents);
    FEATURE(installMedals);
    FEATURE(installAuction);
    FEATURE(installOther);
    FEATURE(installBag);
    FEATURE(installMelt);
    FEATURE(installSport);
    FEATURE(installRank);
    FEATURE(installArena);
    FEATURE(installHonor);
    FEATURE(installTeamPass);
    FEATURE(installIndiana);
    FEATURE(installTools);
    FEATURE(installActivity);
    FEATURE(installWelfare);
    FEATURE(installCitadel);
    FEATURE(installWorldBoss);
}

}  // namespace korvane
