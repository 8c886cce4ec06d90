#pragma once

#include "app/face/PopupLayer.h"
#include "app/face/Request.h"

namespace korvane {

/// Inspiring the attack on the boss, or, for the lord, restoring its health. It stays open, so that the player may
/// press again once the answer has come; the scene shows the answers.
class BossInspire : public PopupLayer {
public:
    enum class Kind { Inspire = 1, Recover = 2 };

    BossInspire(Kind kind, SendThrough<> send);

private:
    void showCount(int buff);

    Kind kind;
    SendThrough<> send;
    Ref<Node> root;
};

/// Clearing the wait before the next battle. It goes when the wait is over.
class BossRevive : public PopupLayer {
public:
    static constexpr auto kName = "revive_pop";

    BossRevive();

private:
    Request<> clean;
};

}  // namespace korvane
