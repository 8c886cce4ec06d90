#include "app/module/notice/Install.h"

#include "app/MyApp.h"
#include "app/helper/links/CityArgs.h"
#include "app/module/notice/NoticeLayer.h"

namespace korvane {

void installNotice(MyApp& application) {
    application.screens().add<NoticeLayer, NoticeArgs>();
}

}  // namespace korvane
