#include "app/module/friend/Install.h"

#include "app/MyApp.h"
#include "app/helper/links/SocialArgs.h"
#include "app/module/friend/FriendScene.h"
#include "app/system/Screens.h"

namespace korvane {

void installFriends(MyApp& application) {
    application.screens().add<FriendScene, FriendArgs>();
}

}  // namespace korvane
