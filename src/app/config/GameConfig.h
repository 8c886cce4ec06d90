#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "app/config/Colors.h"
#include "host/Platform.h"

namespace korvane {

struct PartnerLogo {
    std::string_view PATH;
    /// Seconds on screen.
    double TIME;
    Color COLOR;
};

/// The game's limits, ids and switches. Constants are static; the switches can be set in the settings,
/// and some change while the client runs.
struct GameConfig {
    static constexpr int VERSION_APP = 20171121;
    static constexpr double ARMATURE_SPEED = 0.55;
    /// Blanks between the characters of a button title that has only two.
    static constexpr int BUTTON_TEXT_SPACE = 2;
    static constexpr int COMM_GUN_PIECE_ID = 5900;
    /// The stage of the opening battle.
    static constexpr int GUIDE_PASS_ID = 1000;
    static constexpr int GUN_ENHANCE_MAX_LEVEL = 90;
    /// Ticks of the server clock between heartbeats, and seconds without an answer before reconnecting.
    static constexpr int HEARTBEAT_INTERVAL = 6;
    static constexpr int HEARTBEAT_TIME = 30;
    /// The level from which the first-pay offer is pushed.
    static constexpr int LEVEL_FIRST_PAY = 999;
    static constexpr int MAX_CHAT_ROWS = 40;
    static constexpr int POWER_RANK_REWARD_ID = 20003;
    static constexpr int RELIVE_RECHARGE_ID = 9000;
    static constexpr auto PRICE_FORMAT = "%d";
    /// The hero types among which a new player chooses.
    static constexpr std::array THREE_OPENS{1201, 1001, 1101};

    static constexpr std::array<PartnerLogo, 2> PARTNER_LOGOS{{
        {"selo_logo.jpg", 1, COLOR_PURE_WHITE},
        {"partner2_logo.jpg", 0.1, COLOR_PURE_WHITE},
    }};

    /// The seven basic attributes, whose types are 1 to 7: text keys, record fields and table columns.
    static constexpr std::array ATTR_NAME{"PHY_ATK", "PHY_DEF", "ENG_ATK", "ENG_DEF", "MAX_HP", "CRIT", "ANTI_CRIT"};
    static constexpr std::array ATTR_NAME7{"phy_atk", "phy_def", "eng_atk", "eng_def", "max_hp", "crit", "anti_crit"};
    static constexpr std::array ATTR_NAME_CSV{"phy_atk", "phy_def", "eng_atk", "eng_def", "hp", "crit", "anti_crit"};
    /// The text keys of the equipment slots 1 to 6.
    static constexpr std::array PART_NAME{"EQUIP_PART_1", "EQUIP_PART_2", "EQUIP_PART_3",
                                          "EQUIP_PART_4", "EQUIP_PART_5", "EQUIP_PART_6"};

    struct QUALITY {
        enum : int { WHITE, GREEN, BLUE, PURPLE, GOLDEN, RED };
    };
    /// The quality steps in order: ten times the quality, plus a sub-step.
    static constexpr std::array QUALITY_INDEX{0, 10, 11, 12, 20, 21, 22, 23, 30, 31, 32, 33, 40, 41, 42, 50};
    static constexpr std::array QUALITY_COLOR{COLOR_WHITE,  COLOR_GREEN,  COLOR_BLUE,
                                              COLOR_PURPLE, COLOR_GOLDEN, COLOR_RED};
    static constexpr std::array QUALITY_RICH_TAG{"~", "!", "@", "#", "$", "&"};

    /// The colour tags of the rich-text markup.
    static constexpr std::array<std::pair<std::string_view, Color>, 17> RICH_COLOR{{
        {"w", COLOR_WHITE},
        {"y", {255, 255, 0}},
        {"r", COLOR_RED},
        {"g", COLOR_GREEN},
        {"b", COLOR_BLUE},
        {"o", COLOR_ORANGE},
        {"p", COLOR_PURPLE},
        {"j", COLOR_GOLDEN},
        {"gb", COLOR_GRAY_BROWN},
        {"go", COLOR_GRAY_ORANGE},
        {"gr", COLOR_GRAY},
        {"~", COLOR_WHITE},
        {"!", COLOR_GREEN},
        {"@", COLOR_BLUE},
        {"#", COLOR_PURPLE},
        {"$", COLOR_GOLDEN},
        {"&", COLOR_RED},
    }};

    /// The VIP level that an action needs.
    enum class VIP { AUTO_ENHANCE = 2, AUTO_EQUIP_ENHANCE = 2, MULTIPLE_WIPE = 3, SKILL_BATCH = 4 };

    /// The bit, from 1, of the flag `client_flag` that marks a city building as opened.
    enum class CLIENT_FLAG {
        BUILDING_LEAGUE = 1,
        BUILDING_SHOP,
        BUILDING_FACTORY,
        BUILDING_CHALLENGE,
        BUILDING_TOWER,
        BUILDING_WORKSHOP,
        BUILDING_AUCTION,
        BUILDING_INTELLIGENCE,
    };

    bool isTranslatorsBuild() const { return FIRST_SCENE == "LangScene"; }
    /// The developers' scenes, which only the desktop build may start in.
    bool isDesktopTool() const { return isTranslatorsBuild() || FIRST_SCENE == "GrammarScene"; }

    // The edition.
    /// The scene in which start-up ends.
    std::string FIRST_SCENE = "LoginScene";
    /// The language into which the Chinese texts are translated; empty for none.
    std::string USE_LANG;
    /// Anything but "left" makes the right-to-left edition.
    std::string STRING_ORDER = "left";
    std::string GAME_STRATEGY_URL;
    std::string OPP_PASSWORD;
    std::string MAP_PASSWORD;
    /// The picture and the page that a share of the publishers' kits shows.
    std::string SHARE_PICTURE_URL;
    std::string SHARE_LINK_URL;

    // Switches.
    /// The Android build that extracts its resources before it starts.
    bool ANDROID_RELEASE = false;
    bool CALVINE_SUBSCRIBE_OPEN = false;
    bool CAN_BUY_RELIVE = false;
    bool CAN_PAY = true;
    bool CROSS_AREA_LEAGUE_WAR_OPEN = true;
    bool GUEST_LOGIN = false;
    bool INDIANA_OPEN = true;
    bool INTELLIGENCE_OPEN = true;
    bool IS_SKIP_GUIDE = false;
    bool MEDAL_OPEN = true;
    bool ONEBUY_TAG = false;
    bool PET_OPEN = true;
    bool PLAY_CG = true;
    bool SHOW_CITY_ACTIVITY = false;
    bool SHOW_STAR5_EFFECT = false;
    bool SHOW_XIAOJI_SETTING = true;
    bool SWITCH_ACCOUNT_TO_BIND_FACEBOOK = false;
    bool TALENT_BOX_OPEN = true;
    bool TALENT_OPEN = true;
    bool TIMES_VISIBLE = true;
    bool UPLOAD_CRASH_REPORT = false;
    /// The review build, which hides offers and events.
    bool VERSION_VERIFY = false;
    bool VOICE_CHAT = true;

    // What the client notes while it runs. None of it is stored.
    bool USE_ANALYTICS = false;
    /// The ending of sound files, where the host has named one.
    std::map<Platform, std::string> PLATFORM_SOUND_FORMAT;
    int EQUIP_WASH_ATRR_TYPE = 0;
    int EQUIP_WASH_TYPE = 1;
    /// The warning about weak heroes is still to be shown.
    bool PASS_NEED_OPEN = true;
    /// An arena reward pop-up is open.
    bool SPORT_CONTENT_VIEW = false;
    /// Confirmations that the player has asked not to see again.
    struct {
        bool DIAMOND_ONCE = false;
        bool EQUIP_SPECIAL_ONCE = false;
    } ONCE_SURE;
};

}  // namespace korvane
