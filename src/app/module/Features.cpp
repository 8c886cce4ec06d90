#include "app/module/Features.h"

#include "app/module/assistant/Install.h"
#include "app/module/avator/Install.h"
#include "app/module/login/LoginFeature.h"
#include "app/module/main/MainScreens.h"
#include "app/module/mission/Install.h"
#include "app/module/notice/Install.h"
#include "app/module/pass/PassFeature.h"
#include "app/module/purchase/Install.h"
#include "app/module/result/Install.h"
#include "app/module/setting/Install.h"
#include "app/module/squad/Install.h"
#include "app/module/sweep/Install.h"
#include "app/module/target/Install.h"
#include "app/module/ways/Install.h"
#include "app/system/ChannelDisplay.h"
#include "app/system/ErrorReports.h"
#include "app/system/session/Session.h"

namespace korvane {

void installFeatures(MyApp& application) {
    // One line to a feature.
    installChannelDisplay(application);
    installSession(application);
    installErrorReports(application);
    installMissions(application);
    installPurchases(application);
    installWays(application);
    installSetting(application);
    installAvator(application);
    installNotice(application);
    installAssistant(application);
    installTarget(application);
    installSquad(application);
    installSweep(application);
    installLogin(application);
    installResults(application);
    installMainScene(application);
    installPass(application);
}

}  // namespace korvane
