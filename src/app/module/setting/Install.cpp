/*
 * Registers the settings pop-up and the control editor under their argument types; SettingLayer
 * opens the editor through OperateSettingArgs.
 */
#include "app/module/setting/Install.h"

#include "app/helper/links/SettingArgs.h"
#include "app/module/setting/OperateSetting.h"
#include "app/module/setting/SettingLayer.h"
#include "app/system/Screens.h"

namespace korvane {

void installSetting(Screens& screens) {
    screens.addWithoutArgs<SettingLayer, SettingArgs>();
    screens.addWithoutArgs<OperateSetting, OperateSettingArgs>();
}

}  // namespace korvane
