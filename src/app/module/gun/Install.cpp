/*
 * Pairs each screen class listed here with the type of arguments it is opened with; UpStar takes
 * one type for heroes and carriers alike, told apart by its kind.
 */
#include "app/module/gun/Install.h"

#include "app/helper/links/ArsenalArgs.h"
#include "app/module/gun/GunDetail.h"
#include "app/module/gun/GunGroup.h"
#include "app/module/gun/GunScene.h"
#include "app/module/gun/GunStoreScene.h"
#include "app/module/gun/GunStrengthen.h"
#include "app/module/gun/UpStar.h"
#include "app/system/Screens.h"

namespace korvane {

void installGuns(Screens& screens) {
    screens.add<GunScene, GunListArgs>();
    screens.add<GunStoreScene, GunStoreArgs>();
    screens.add<GunDetail, GunDetailArgs>();
    screens.add<GunStrengthen, GunStrengthenArgs>();
    screens.add<GunGroup, GunGroupArgs>();
    screens.add<UpStar, UpStarArgs>();
}

}  // namespace korvane
