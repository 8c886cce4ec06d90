#pragma once

#include <string>

#include "app/Prelude.h"
#include "app/protobuf/Base.pb.h"

namespace engine {
class ListView;
}  // namespace engine

namespace korvane {

/// The markup of one bonus line: the attribute's name in white, then "+value" in green. A percent value is in
/// hundredths of a per cent and shows two decimals; a flat one is rounded to a whole number.
std::string medalLineText(int type, double value, bool percent);

/// Appends one line to the list for each bonus: the flat ones first, then the percent ones, each in its order.
void addMedalAdd(Ref<ListView> list, const Base_pb::AttributeAddList& adds, const Base_pb::AttributeAddList& percents);

}  // namespace korvane
