#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

/// Ways to look at the stage that change nothing on it.
namespace support::screen {

using engine::Node;
using engine::Ref;

/// The showing nodes from front to back, except that a list's items come in their own order.
std::vector<Ref<Node>> nodes();

/// The showing nodes that a target means, the best first. A target is the tail of a path, such as "img_bg/btn_ok".
/// Levels may be left out, "#2" is a list's item by its index, and the last step may be a shown text.
std::vector<Ref<Node>> find(std::string_view target);

std::string ownText(const Ref<Node>& node);
/// What the node itself says or, if that is nothing, all that its descendants say.
std::string textOf(const Ref<Node>& node);
/// Captions are spaced out and wrapped for the eye, so texts are compared in this form.
std::string withoutBlanks(std::string_view text);

/// Every showing node with its class, its box on the screen, its texts and its pictures.
std::string tree();

/// What a player would take for a mistake, one line for each.
std::vector<std::string> faults(bool english, const std::vector<std::string>& accepted_texts = {});

}  // namespace support::screen
