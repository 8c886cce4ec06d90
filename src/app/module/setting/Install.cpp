#include "app/module/setting/Install.h"

#include "app/MyApp.h"
#include "app/helper/links/SettingArgs.h"
#include "app/module/setting/OperateSetting.h"
#include "app/module/setting/SettingLayer.h"

namespace korvane {

void installSetting(MyApp& application) {
    application.screens().add<SettingLayer, SettingArgs>();
    application.screens().add<OperateSetting, OperateSettingArgs>();
}

}  // namespace korvane
