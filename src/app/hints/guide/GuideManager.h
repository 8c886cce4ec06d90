#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "app/Prelude.h"
#include "app/global/Announced.h"
#include "app/protobuf/logic/Player.pb.h"
#include "engine/scene/Node.h"

namespace korvane {

class GuideLayer;

enum class GuideStatusCode { UnOpen, IsOpen, End };

/// The values of the guide table's `trigger_type`.
enum class GuideTriggerType {
    MissionComplete = 1,
    MissionAccepted,
    AfterGuide,
    Special,
    FirstShow,
    Level,
    Pass,
    OpenPass,
    Item,
    Gun,
};

struct MaskOptions {
    /// Seconds before the spotlight is placed. A compulsory step blocks every touch meanwhile.
    double delay = 0;
    /// The tap on the target ends the step.
    bool is_last = false;
    /// Moves the area that takes the tap, and not the finger.
    Vec2 offset;
    /// Accepts a call without a target, which shows the step's dialogue and ends the step.
    bool allow_nil = false;
};

/// The city marks itself when the player has lingered there: `state<GuideIdleMark>().is_5 = true`.
struct GuideIdleMark {
    bool is_5 = false;
};

/// Runs the tutorial: which step is current, what the server knows of each, and the spotlight. See docs/tutorial.md.
///
///     if (state::guide().checkGuide({130, 156}) == 130) state::guide().makeMask(*this, chest, {.delay = 0.2});
class GuideManager : public Object {
public:
    /// What every check answers under the setting `IS_SKIP_GUIDE`. It is the id of no step.
    static constexpr int kAllSkipped = -1;

    GuideManager();
    ~GuideManager() override;

    /// Raised after each write of the steps' statuses, the login's list or a step's own.
    Changed changed;

    void setData(const LogicMsg_pb::GuideStatusList& list) { status_list.take(list); }
    std::optional<LogicMsg_pb::GuideStatus> getGuideInfoById(int id) const;
    void setGuideInfoById(int id, GuideStatusCode status);
    /// Tells the server and stores the status; no reply is awaited.
    void sendGuide(int id, GuideStatusCode status);
    bool isGuideEndById(int id) const;
    /// Running or ended.
    bool isGuideStartById(int id) const;

    /// Keeps the current step if it belongs in this scene, whether or not it is among `ids`. Otherwise closes it and
    /// starts the first of `ids` that is due. Gives the step that is current afterwards.
    std::optional<int> checkGuide(std::initializer_list<int> ids) { return check(ids, false); }
    std::optional<int> checkGuide(int id) { return checkGuide({id}); }
    /// The same over every step, by `sort_number`.
    std::optional<int> checkGuide() { return check(allSteps(), false); }
    std::optional<int> checkLevelGuide() { return checkGuide(); }
    std::optional<int> checkPassGuide() { return checkGuide(); }
    /// Over every step, and the current one is kept wherever the player is: for the way back from a battle.
    std::optional<int> checkGuideInAnyScene() { return check(allSteps(), true); }

    /// Whether the step may start now.
    bool checkGuideById(int id);
    /// False while the server has closed a module that the step leads into.
    static bool checkGuideConditionById(int id);
    bool checkGuideSceneById(int id) const;
    /// A step without a row does not start.
    void startGuideById(int id);
    /// Ends that step, by default the current one. Either way no step is current afterwards.
    void stopGuide(std::optional<int> id = {});

    std::optional<int> curGuide() const { return cur_guide; }
    /// The step of the last spotlight, or 0.
    int lastGuide() const { return last_id.value_or(0); }
    /// Whether the step is only a dialogue in the city.
    static bool checkOnlyDialog(std::optional<int> id);
    /// The scene that the city leads to for this step.
    static std::optional<std::string_view> checkNextScene(std::optional<int> id);

    /// Points the player at `target`, a control of the screen `parent`. A step's first spotlight opens its dialogue.
    void makeMask(Node& parent, Ref<Node> target, const MaskOptions& options = {});
    /// Whether a spotlight is up, or touches are blocked until one is.
    bool isGuideNow();
    Ref<GuideLayer> getGuideLayer();
    /// Moves the overlay. It follows the application's scenes by itself.
    void addGuideLayer(Ref<Node> parent);
    void cleanGuideLayer();

    /// Runs once when a dialogue is through, if that is in the city. Pass `handler(this, &X::refresh)`.
    void setCallBack(std::function<void()> callback) { call_back = std::move(callback); }
    void callEndBack();

private:
    static std::vector<int> allSteps();
    std::optional<int> check(const std::vector<int>& candidates, bool any_scene);
    void closeCurrentStepIfOver();
    GuideStatusCode statusOf(int id) const;

    Announced<LogicMsg_pb::GuideStatusList> status_list{changed};
    std::optional<int> cur_guide;
    std::optional<int> last_id;
    bool is_cheakScene = false;
    std::function<void()> call_back;
    Kept<Node> guide_layer;
};

namespace state {

/// The session's tutorial. Throws before the first login.
GuideManager& guide();

}  // namespace state

}  // namespace korvane
