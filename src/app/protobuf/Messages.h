#pragma once

// Every message and enumeration. It is large: a target that includes it precompiles PROTOCOL_PCH.

#include "app/protobuf/Base.pb.h"
#include "app/protobuf/GameCmd.pb.h"
#include "app/protobuf/GameError.pb.h"
