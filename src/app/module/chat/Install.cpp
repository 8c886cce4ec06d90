/*
 * Registers the chat scene with the screens, together with its argument type.
 */
#include "app/module/chat/Install.h"

#include "app/helper/links/SocialArgs.h"
#include "app/module/chat/ChatScene.h"
#include "app/system/Screens.h"

namespace korvane {

void installChat(Screens& screens) {
    screens.add<ChatScene, ChatArgs>();
}

}  // namespace korvane
