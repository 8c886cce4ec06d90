#pragma once

#include "app/global/Record.h"
#include "app/protobuf/logic/Arsenal.pb.h"

namespace korvane::carrier_feedback {

/// The whole number that a share of an attribute shows as: the smallest not below it.
int shown(double value);

/// What the carrier passes on to the team, in the common property pop-up on the running scene, which follows the
/// carrier manager.
void open(Record<LogicMsg_pb::CarrierInfo> carrier);

}  // namespace korvane::carrier_feedback
