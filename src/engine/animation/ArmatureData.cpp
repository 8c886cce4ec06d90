/*
 * Reads figures from JSON and keeps them in a store held by the director. `loadArmature` parses a
 * file through `readFigure`, which reads the bones before the movements, since tracks name their
 * bones and the names become indexes here. `findArmature` hands out the shared figure, and
 * `valueAt` gives a track's value while it plays.
 */
#include "engine/animation/ArmatureData.h"

#include <algorithm>
#include <numeric>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/action/Actions.h"
#include "engine/base/Runtime.h"
#include "engine/base/Strings.h"
#include "engine/render/PictureCache.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

using Json = nlohmann::json;
using Track = ArmatureData::Track;

// In the order of `ArmatureData::Channel`, because `readTrack` turns the place in this list into
// the channel.
constexpr std::array<std::string_view, ArmatureData::kChannelCount> kChannelNames{"x",       "y",       "rotation",
                                                                                  "scale_x", "scale_y", "opacity"};
// `Armature` divides by the duration and takes remainders of it, so 0 would give NaN.
constexpr double kShortestMovement = 0.01;

struct ArmatureStore {
    // Files are remembered apart from figures, because a figure is stored under the name inside
    // its file.
    std::set<std::string, std::less<>> files;
    StringMap<std::shared_ptr<const ArmatureData>> figures;
};

template <class Named>
std::optional<std::size_t> indexOf(const std::vector<Named>& list, std::string_view name) {
    // When names repeat, the first entry wins.
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? std::nullopt : std::optional<std::size_t>(found - list.begin());
}

template <class Pair>
Pair pairOf(const Json& json) {
    return {json.at(0).get<double>(), json.at(1).get<double>()};
}

std::size_t boneIndex(const ArmatureData& figure, const std::string& name) {
    const auto index = figure.findBone(name);
    if (!index) fail("there is no bone \"{}\" at that point", name);
    return *index;
}

ArmatureData::Bone readBone(const Json& json, const ArmatureData& figure) {
    ArmatureData::Bone bone{.name = json.at("name"), .pos = pairOf<Vec2>(json.at("pos"))};
    // `figure` holds just the bones read so far, so a parent listed later, or the bone itself, is
    // an error. This rules out cycles and lets `Armature::draw` work in one pass.
    if (json.contains("parent")) bone.parent = boneIndex(figure, json.at("parent"));
    bone.opacity = json.value("opacity", 1.0);
    bone.z = json.value("z", 0);
    bone.additive = json.value("additive", false);
    bone.picture = loadPicture(json.value("picture", ""));
    // Without a box of its own the picture is centred on the joint: one of 40 by 20 starts at
    // (-20, -10).
    bone.box = Rect(-bone.picture.size().center(), bone.picture.size());
    if (json.contains("box")) {
        const auto sides = json.at("box").get<std::array<double, 4>>();
        bone.box = {sides[0], sides[1], sides[2], sides[3]};
    }
    return bone;
}

Track readTrack(const Json& json, const ArmatureData& figure) {
    const auto name = json.at("channel").get<std::string>();
    const auto channel = std::ranges::find(kChannelNames, name);
    if (channel == kChannelNames.end()) fail("there is no channel \"{}\"", name);

    Track track{boneIndex(figure, json.at("bone")), ArmatureData::Channel(channel - kChannelNames.begin())};
    for (const auto& key : json.at("keys")) track.keys.push_back(pairOf<Track::Key>(key));
    // `valueAt` searches by halving and reads a neighbouring key, so it needs sorted times and at
    // least one key. Equal times are allowed and make the value jump.
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Track::Key::time)) {
        fail("a track of \"{}\" needs keys in order of time", figure.bones[track.bone].name);
    }
    track.linear = json.value("linear", false);
    track.delay = json.value("delay", 0.0);
    return track;
}

ArmatureData::Movement readMovement(const Json& json, const ArmatureData& figure) {
    ArmatureData::Movement movement{json.at("name"), json.at("duration"), json.value("loop", true)};
    if (movement.duration < kShortestMovement) fail("the movement \"{}\" is too short", movement.name);
    for (const auto& track : json.at("tracks")) movement.tracks.push_back(readTrack(track, figure));
    return movement;
}

ArmatureData readFigure(const Json& json, const Path& folder) {
    ArmatureData figure{json.at("name"), pairOf<Size>(json.at("size")), pairOf<Vec2>(json.at("anchor"))};
    // The path is relative to the figure's file. The sheet comes before the bones, because
    // `readBone` already loads their pictures.
    if (json.contains("sheet")) loadSheet((folder / json.at("sheet").get<std::string>()).string());
    for (const auto& bone : json.at("bones")) figure.bones.push_back(readBone(bone, figure));
    for (const auto& movement : json.at("movements")) figure.movements.push_back(readMovement(movement, figure));

    figure.drawing_order.resize(figure.bones.size());
    std::iota(figure.drawing_order.begin(), figure.drawing_order.end(), 0);
    // The bones themselves stay in file order, parents first, and only the indexes are sorted.
    // Equal `z` keeps file order: 1, 0, 0 gives 1, 2, 0.
    std::ranges::stable_sort(figure.drawing_order, {}, [&](auto index) { return figure.bones[index].z; });
    return figure;
}

}  // namespace

double Track::valueAt(double fraction) const {
    // Taking off the floor wraps the time into one pass: 0.1 with a delay of 0.3 gives -0.2 and
    // then 0.8. Without a delay this is skipped, as it would turn 1 into 0 and a finished movement
    // would show its first pose.
    if (delay != 0) fraction = fraction - delay - std::floor(fraction - delay);
    const auto next = std::ranges::upper_bound(keys, fraction, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const auto& last = *(next - 1);
    if (next == keys.end()) return last.value;
    // `next` lies strictly after `fraction` and `last` does not, so the divisor is above 0 even
    // where keys share a time.
    const double share = (fraction - last.time) / (next->time - last.time);
    return std::lerp(last.value, next->value, linear ? share : easing::sineInOut(share));
}

std::optional<std::size_t> ArmatureData::findBone(std::string_view bone_name) const {
    return indexOf(bones, bone_name);
}

std::optional<std::size_t> ArmatureData::findMovement(std::string_view movement_name) const {
    return indexOf(movements, movement_name);
}

void loadArmature(std::string_view file) {
    auto& store = director().service<ArmatureStore>();
    if (store.files.contains(file)) return;
    const auto text = runtime().files.read(file);
    try {
        const auto figure = std::make_shared<ArmatureData>(readFigure(Json::parse(text), Path(file).parent_path()));
        // Stored only once it is read in full. A figure of the same name is replaced, but
        // armatures already made keep the old one through their shared pointer.
        store.figures[figure->name] = figure;
    } catch (const std::exception& error) {
        fail("{}: {}", file, error.what());
    }
    // Reached only on success, so a file that failed is read again at the next call.
    store.files.emplace(file);
}

std::shared_ptr<const ArmatureData> findArmature(std::string_view name) {
    const auto& figures = director().service<ArmatureStore>().figures;
    const auto known = figures.find(name);
    return known == figures.end() ? nullptr : known->second;
}

}  // namespace engine
