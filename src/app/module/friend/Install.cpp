/*
 * Registers FriendScene with the given Screens, so that it is opened with FriendArgs.
 */
#include "app/module/friend/Install.h"

#include "app/helper/links/SocialArgs.h"
#include "app/module/friend/FriendScene.h"
#include "app/system/Screens.h"

namespace korvane {

void installFriends(Screens& screens) {
    screens.add<FriendScene, FriendArgs>();
}

}  // namespace korvane
