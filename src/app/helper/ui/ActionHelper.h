#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Prelude.h"
#include "engine/widget/Text.h"

/// The short motion effects that all screens share. Those that return an action leave it to the caller to run.
namespace korvane::helper::action {

/// A count of repeats without an end.
inline constexpr int kForever = 0;

/// There and back, each way in `seconds`.
Action createMoveBackAction(Vec2 offset, double seconds, int times = kForever);
Action createShakeAction(double amplitude = 5, double seconds_per_move = 0.05, int times = 1);
/// To `scale_b` and back to `scale_a`, each way in `seconds`.
Action FastScaleChangeAction(int times, double scale_a, double scale_b, double seconds);

/// How a pop-up's panel opens.
void scalePop(Ref<Node> node, double seconds = 0.2, double from_scale = 0.7);
/// A shake that dies away.
void shakeNode(Ref<Node> node, int amplitude);
void shakeNodeScale(Ref<Node> node);
/// One flash of added light.
void runBlink(Ref<Node> sprite, double fade_in, double fade_out);

struct GlowOptions {
    double period = 0.5;
    bool particle = false;
    std::string name;
};

/// Adds a glowing copy of the widget, which pulses for ever, and returns it.
Ref<Node> blinkScale(Ref<Node> widget, const GlowOptions& options = {});
Ref<Node> addStarEffect(Ref<Node> node, std::string name = {});

enum class Side { Center, Left, Right };

/// The side where a line of text starts in this edition.
Side leadingSide();

/// Floats a green "+value" up from the node.
void popValue(Ref<Node> node, std::string_view value, Side side = Side::Center);

struct RollOptions {
    double seconds = 2;
    std::string prefix;
    /// The prefix is markup.
    bool rich = false;
    /// Where the difference floats up, if it does.
    std::optional<Side> pop;
    int decimals = 0;
};

/// Counts the label from one number to another, in place of a count that is under way.
void rollNum(Ref<Text> label, double from, double to, const RollOptions& options = {});

struct DownWords {
    std::vector<std::string> pictures;
    double drop_seconds = 0.2;
    double interval = 0.2;
    double radius = 0;
    /// Shakes whenever a picture lands.
    Ref<Node> shaken;
    double start_scale = 3;
};

/// A node in which the pictures drop in one by one, on an arc over its origin.
Ref<Node> createDownWords(const DownWords& words);

}  // namespace korvane::helper::action
