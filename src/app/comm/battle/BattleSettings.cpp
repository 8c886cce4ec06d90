/*
 * Holds two constant tables that are looked up by a text key, one of battle tuning and one of a
 * factor by language. Both are built on the first call and live until the program ends, so a
 * caller may keep the reference. A value is either an int or a text, and a reader has to ask for
 * the kind that the row was written with.
 */
#include "app/comm/battle/BattleSettings.h"

namespace korvane {

const BattleSettings& setting_msg() {
    // Quotes decide the kind: 10000 is stored as an int, "1600" as a text, and `std::get` with the
    // other kind throws. Fractions such as "0.5" have to be texts, as the variant has no
    // floating-point kind. Adding or dropping quotes breaks readers even when the number stays the
    // same.
    static const BattleSettings settings{
        {"SDK_STATUS", 1},
        {"CARTOON_MUSIC", "bg-fight-city"},
        {"ROCKER_RELOCATION", 0},
        {"PLAYER_FOOT", "guangquan_jingying"},
        {"ROCKER_DIR_VERTICAL_UP", "20"},
        {"ROCKER_DIR_LEVEL_UP", "20"},
        {"ROCKER_DIR_VERTICAL_DOWN", "15"},
        {"ROCKER_DIR_LEVEL_DOWN", "30"},
        {"ROCKER_DIR_LIMIT_OFFSET", "30"},
        {"ROCKER_VERTICAL_LIMIT_OFFSET", "50"},
        {"ROCKER_FLIGHT_DIR_VERTICAL", "30"},
        {"ROCKER_FLIGHT_DIR_LEVEL", "30"},
        {"ROCKER_DIR_OFFSET", "60"},
        {"MERCENARY_SWITCH_TIME", 10000},
        {"MERCENARY_BORN_RUN_IN_SPEED", 350},
        {"MERCENARY_RUN_OUT_SPEED", 350},
        {"MERCENARY_PARACHUTE_SPEED", 200},
        {"MERCENARY_UMBRELLA_HEIGHT", 60},
        {"MERCENARY_UMBRELLA_SPEED", 120},
        {"MERCENARY_HEIGHT_DISTINGUISH", 300},
        {"LIMIT_THE_FRAME", 45},
        {"ATTACKING_MODE", 0},
        {"CARRIER_MODEL", 0},
        {"COIN_SCALE_START", "0.5"},
        {"COIN_SCALE_TIME", "0.5"},
        {"COIN_FLY_TIME", "0.5"},
        {"COIN_JUMP_HEIGHT", "100"},
        {"COIN_JUMP_HEIGHT2", "50"},
        {"GUIDE_10001_1", "0"},
        {"GUIDE_10001_2", "1600"},
        {"GUIDE_10001_3", "4800"},
        {"GUIDE_10002_1", "600"},
        {"GUIDE_10002_2", "1189"},
        {"CLIPPING_OPACITY", "100"},
        {"GUIDE_TIP_MOVE_WIDTH", "15"},
        {"GUIDE_TIP_MOVE_TIME", "0.25"},
        {"ROCKET_FLY_WIDTH", "400"},
        {"ROCKET_FLY_HEIGHT", "350"},
        {"ROCKET_FLY_TIME", "0.5"},
        {"USE_INVENGE_1", 0},
        {"USE_INVENGE_2", 0},
        {"USE_INVENGE_3", 0},
        {"USE_INVENGE_4", 0},
        {"USE_INVENGE_5", 0},
        {"USE_INVENGE_6", 1},
        {"INVENGE_1", "0.7"},
        {"INVENGE_2", "0.5"},
        {"INVENGE_3", "0"},
        {"INVENGE_4", "0.5"},
        {"INVENGE_5", "0.5"},
        {"INVENGE_6", "0.5"},
        {"DELAY_INVENGE_1", "0"},
        {"DELAY_INVENGE_2", "0.3"},
        {"DELAY_INVENGE_3", "0"},
        {"DELAY_INVENGE_4", "0.3"},
        {"DELAY_INVENGE_5", "0.3"},
        {"DELAY_INVENGE_6", "0.3"},
        {"BOM_DELAY", "0.2"},
        {"BOM_1", "0.6"},
        {"BOM_2", "0.6"},
        {"BOM_3", "0.6"},
        {"BOM_4", "0.6"},
        {"BOM_X", "50.0"},
        {"BOM_Y", "20.0"},
    };
    return settings;
}

const BattleSettings& richtext_chars_factors() {
    // Has a single language, so a reader must allow for a key that is not found.
    static const BattleSettings factors{{"th", 320}};
    return factors;
}

}  // namespace korvane
