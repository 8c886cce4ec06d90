#include "native/standin/StandInReleaser.h"

#include "engine/base/Runtime.h"
#include "engine/scene/Director.h"

namespace korvane {
namespace {

using namespace engine;

/// Written last, so that a release that was cut short is made again.
Path releasedMark() {
    return runtime().data_folder / "released";
}

}  // namespace

bool StandInReleaser::isNeedRelease() const {
    return !std::filesystem::exists(releasedMark());
}

void StandInReleaser::onEnter() {
    using enum std::filesystem::copy_options;
    std::filesystem::create_directories(runtime().data_folder);
    std::filesystem::copy(resourceFolder(), runtime().data_folder, recursive | overwrite_existing);
    writeFileAtomically(releasedMark(), "");
    client.CppSetApkReleased();
    director().end(Director::Ending::Restart);
}

}  // namespace korvane
