#pragma once

#include "app/Prelude.h"
#include "app/helper/links/LoginArgs.h"
#include "engine/scene/Layer.h"

namespace korvane {

/// One alert, whose button ends the game.
class ExitScene : public Layer {
public:
    explicit ExitScene(ExitArgs args) : msg(std::move(args.text)) {}

private:
    void onEnter() override;

    std::string msg;
};

}  // namespace korvane
