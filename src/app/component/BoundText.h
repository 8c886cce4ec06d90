#pragma once

#include <functional>
#include <string>

#include "app/Prelude.h"
#include "app/global/Changed.h"
#include "engine/widget/Text.h"

namespace korvane {

/// Binds a label to the field of the records that it shows: the markup that `text` makes is set now and again after
/// each change of the records, for as long as the label lives.
Text& bindText(Ref<Text> label, Changed& records, std::function<std::string()> text);

}  // namespace korvane
