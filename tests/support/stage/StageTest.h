#pragma once

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "tests/support/base/RuntimeTest.h"

namespace support {

/// A stage of 960 × 640 points with an empty scene running on it.
class StageTest : public RuntimeTest {
protected:
    StageTest() {
        stage.replaceScene(scene);
        stage.step(0);
    }

    void frame() override { stage.step(kFrame); }

    void tap(engine::Vec2 point) {
        stage.input.press(point);
        stage.input.release(point);
    }

    engine::Director stage{{960, 640}};
    engine::Ref<engine::Layer> scene = engine::make<engine::Layer>();
};

}  // namespace support
