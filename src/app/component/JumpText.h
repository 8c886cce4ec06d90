#pragma once

#include <string>

#include "app/Prelude.h"
#include "engine/scene/Node.h"

namespace korvane {

struct JumpTextOptions {
    std::string text;
    double font_size = 20;
    Color font_color = kWhite;
    /// Seconds up, and as many down.
    double speed = 0.2;
    double jump_height = 10;
    char spliter = ';';
};

/// A line of text whose pieces jump one after another, for ever. The labels are tagged from 1.
class JumpText : public Node {
public:
    explicit JumpText(const JumpTextOptions& options);

private:
    void jump();

    double speed;
    double jump_height;
    int piece_count = 0;
    int cur_index = 0;
};

}  // namespace korvane
