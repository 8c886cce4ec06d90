#pragma once

// What the guild's screens, the hub's tabs and their pop-ups share.

#include <functional>
#include <string_view>

#include "app/protobuf/logic/Player.pb.h"
#include "engine/scene/Transition.h"
#include "engine/widget/Panel.h"

namespace korvane::league_tabs {

const LogicMsg_pb::PlayerInfo& player();
/// How the hub hands over to the screens that it opens.
Transition fade();
/// A click on the node calls the action while the owner lives.
void bind(Ref<Node> node, Owner owner, std::function<void()> action);
/// Loads a layout into a view of its size, at the view's bottom left.
Ref<Panel> place(Panel& view, std::string_view file);

}  // namespace korvane::league_tabs
