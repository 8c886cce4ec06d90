#pragma once

#include "app/Prelude.h"
#include "app/csv/CSVTables.h"
#include "app/net/MsgHelper.h"
#include "app/protobuf/Messages.h"

/// The sandbox's rules name commands, errors, messages and tables unqualified.
namespace sandbox {
using namespace korvane;
using namespace Base_pb;
using namespace ConfigMsg_pb;
using namespace GameCmd_pb;
using namespace GameError_pb;
using namespace LogicMsg_pb;

using Message = google::protobuf::Message;
}  // namespace sandbox
