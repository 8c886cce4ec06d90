#include "engine/display/Snapshot.h"

#include "engine/render/SdlCanvas.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

/// Kept with the stage, so that later snapshots find its tiles ready.
struct SnapshotCanvas {
    SdlCanvas canvas{screenSize()};
};

}  // namespace

Bitmap captureStage() {
    auto& canvas = director().service<SnapshotCanvas>().canvas;
    canvas.frame([&] { director().draw(canvas); });
    return canvas.pixels();
}

void saveStage(const Path& file) {
    captureStage().save(file);
}

}  // namespace engine
