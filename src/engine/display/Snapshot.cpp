#include "engine/display/Snapshot.h"

#include "engine/render/SdlCanvas.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelCache.h"

namespace engine {
namespace {

/// Kept with the stage, so that later snapshots find its tiles ready.
struct SnapshotCanvas {
    SdlCanvas canvas{screenSize()};
};

}  // namespace

/// Enough for any stage's pictures to be made, a frame's share at a time.
constexpr int kMostFrames = 200;

Bitmap captureStage() {
    auto& canvas = director().service<SnapshotCanvas>().canvas;
    for (int frame = 0; frame < kMostFrames; ++frame) {
        canvas.frame([&] { director().draw(canvas); });
        if (canvas.complete() && director().service<LabelCache>().complete()) break;
    }
    return canvas.pixels();
}

void saveStage(const Path& file) {
    captureStage().save(file);
}

}  // namespace engine
