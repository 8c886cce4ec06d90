#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace korvane {

/// The item that revives a fallen squad.
inline constexpr int kReliveItem = 1004;

/// The operations on the loading overlay.
namespace loading {

struct Create {
    /// The name of the overlay's class.
    std::string overlay;
    std::optional<std::string> tip_string;
    std::string title;
    /// Notice lines joined by "|".
    std::string desc;
    /// The bytes of a `BattleHPlayerInfoList`.
    std::string info;
};
struct Tip {
    std::string text;
};
struct Percent {
    double value = 0;
};
struct Remove {};

using Operation = std::variant<Create, Tip, Percent, Remove>;

}  // namespace loading

/// What the battle engine has the client do.
class BattleCallbacks {
public:
    virtual ~BattleCallbacks() = default;

    // The server channel.
    virtual void CppMessageListen(int cmd) = 0;
    virtual void CppMessageDetach() = 0;
    virtual void CppMessageSend(int cmd, std::string_view body, bool monitor) = 0;

    virtual void CppIsInBattle(bool in_battle) = 0;
    virtual bool CppGetIsInBattle() = 0;

    // Scenes, and the cover that hides their change.
    virtual void CppSceneToggle() = 0;
    virtual void CppRemoveToggleLoading(std::optional<double> seconds) = 0;
    virtual void CppGotoMain() = 0;
    virtual void CppGotoPass() = 0;
    virtual void CppGotoScene(std::string_view name) = 0;

    // Overlays and pop-ups.
    virtual void CppLoading(const loading::Operation& operation) = 0;
    virtual void CppPopMsg(std::string_view text) = 0;
    /// `buttons` holds text keys in lower case, joined by "|".
    virtual void CppAlert(std::string_view text, std::string_view buttons) = 0;
    virtual void CppClearPop() = 0;

    /// `result` holds the bytes of a `BattleResult`.
    virtual void CppGameResult(int table_type, int pass_type, int enemy_team_id, std::string_view result) = 0;
    virtual bool CppCanBuyRelive() = 0;
    virtual void CppShowReliveBuy() = 0;
    virtual void CppCloseReliveBuy() = 0;
};

}  // namespace korvane
