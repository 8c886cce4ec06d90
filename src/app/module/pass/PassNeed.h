#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "app/component/RecordView.h"
#include "app/face/PopupLayer.h"
#include "app/helper/links/SquadArgs.h"

namespace korvane {

/// Shows the heroes who are too weak for a stage and, for the one selected, the ways to grow.
class PassNeed : public PopupLayer {
public:
    /// A way for the selected hero to grow.
    struct Way {
        const char* name;
        bool open_now;
        std::function<void()> go;
    };

    explicit PassNeed(PassNeedArgs args);

protected:
    void onPopClose() override;

private:
    void addHeroPanel(int index);
    void selectHero(int index);

    PassNeedArgs args;
    Ref<Node> bg;
    Ref<RecordView<Way>> list;
    std::vector<Ref<Node>> hero_panels;
};

}  // namespace korvane
