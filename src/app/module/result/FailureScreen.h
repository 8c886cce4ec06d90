#pragma once

#include <string_view>

#include "app/module/result/ResultScreen.h"

namespace korvane {

struct RedQuery;

/// A defeat, with shortcuts to where the player can grow stronger.
class FailureScreen : public ResultScreen {
protected:
    FailureScreen(std::string_view layout, int pass_id);

    void hideRechanllege();

private:
    static void onBtnQiangXie();
    static void onBtnJunXian();
    static void onBtnZaiJu();
    /// Through the battle engine, which would not learn of a direct change of scene.
    static void onBtnZhuangBei();
    static void onBtnQianNeng();
    static void onBtnRechanllenge();

    void addShortcut(std::string_view name, const RedQuery& growth, void (*open)());
};

}  // namespace korvane
