#pragma once

#include "app/net/MsgCenter.h"

namespace korvane {

/// The running application's channel to the game server: `net().addListen(GameCmd_pb::RENAME, this, ...)`.
MsgCenter& net();

}  // namespace korvane
