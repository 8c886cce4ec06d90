/*
 * Registers the notice board with the screens, so that NoticeArgs opens a NoticeLayer.
 */
#include "app/module/notice/Install.h"

#include "app/helper/links/NoticeArgs.h"
#include "app/module/notice/NoticeLayer.h"
#include "app/system/Screens.h"

namespace korvane {

void installNotice(Screens& screens) {
    screens.add<NoticeLayer, NoticeArgs>();
}

}  // namespace korvane
