/*
 * Registers the mail box layer with the screens, with MailArgs as its arguments.
 */
#include "app/module/mail/Install.h"

#include "app/helper/links/MailArgs.h"
#include "app/module/mail/MailLayer.h"
#include "app/system/Screens.h"

namespace korvane {

void installMail(Screens& screens) {
    screens.add<MailLayer, MailArgs>();
}

}  // namespace korvane
