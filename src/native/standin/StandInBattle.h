#pragma once

#include <functional>
#include <string>

#include "engine/scene/Layer.h"
#include "native/BattleCallbacks.h"
#include "native/DataCallbacks.h"
#include "native/standin/BattlePlan.h"

namespace korvane {

/// The scene of one battle without combat: the player chooses how it ends, and the server is told so.
class StandInBattle final : public engine::Layer {
public:
    StandInBattle(BattlePlan plan, DataCallbacks& data, BattleCallbacks& client);

    void receive(int cmd, int error, const std::string& body);
    /// The button of its alert, from 1.
    void answer(int button);
    void pause();
    void giveUp();
    void leave();

    BattlePlan plan;

private:
    enum class Phase { Loading, Fighting, Fallen, Reported, Over, Left };

    void onEnter() override;
    engine::Ref<engine::Node> load(std::string_view layout);
    void onClick(engine::Ref<engine::Node> button, Phase when, std::function<void()> action);
    void ask(std::string_view text_key, std::string_view buttons, std::function<void(int)> on_button);
    void enter(Phase next);
    /// The figures' names and the stage's goals.
    void showWords(bool shown);

    void showOverlay();
    void advanceLoading();
    void fall();
    void countDown(int seconds);
    void report(int stars);
    void onRefusal(const std::string& body);

    DataCallbacks& data;
    BattleCallbacks& client;
    Phase phase = Phase::Loading;
    std::optional<int> key;
    int loading_steps = 0;
    int deaths = 0;
    std::function<void(int)> on_answer;
    engine::Ref<engine::Node> orders;
    engine::Ref<engine::Node> squad;
    engine::Ref<engine::Node> relive_node;
};

}  // namespace korvane
