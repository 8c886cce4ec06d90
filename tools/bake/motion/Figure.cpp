/*
 * Turns a figure's recipe into a JSON skeleton with movements, and into one cut-out picture for
 * each bone that shows something. The constructor checks the recipe, places the bones and works
 * out the tracks, all without painting. addTo then plans one job for the JSON and one for each
 * picture, and these jobs share the Figure. Whichever job runs first paints all parts, since the
 * JSON needs the boxes that only painting reveals. Three measures are in use: units of the rig's
 * canvas, points of the finished figure and pixels of the pictures.
 */
#include "tools/bake/motion/Figure.h"

#include <algorithm>
#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/base/Geometry.h"
#include "engine/base/Strings.h"
#include "tools/bake/core/Names.h"
#include "tools/bake/core/Recipes.h"

namespace bake {
namespace {

using engine::Rect;
using engine::Size;
using engine::Vec2;
using Json = nlohmann::json;

/// The game plays every figure at this speed, and recipes give the seconds that the player sees.
constexpr double kPlayingSpeed = 0.55;
constexpr std::array kChannels{"x", "y", "rotation", "scale_x", "scale_y", "opacity"};
constexpr std::array kOwnAttributes{"name",    "shape",   "canvas", "body",    "anchor",    "size",
                                    "density", "palette", "trim",   "variant", "movements", "usual_movements"};
/// The attributes that a bone's layers see as `$name`.
constexpr std::array kVariables{"glyph", "person", "gun"};

template <class Pair>
Pair pairOf(const Element& element, std::string_view attribute) {
    element.required(attribute);
    const auto numbers = numbersOf(element, attribute, 2);
    return {engine::checkedAt(numbers, 0), numbers[1]};
}

Rect rectOf(const Element& element, std::string_view attribute) {
    // An empty Rect means that no numbers were given: the constructor refuses that for "body",
    // while paint takes it for "box" as a wish for the covered part.
    const auto numbers = numbersOf(element, attribute, 4);
    return numbers.empty() ? Rect() : Rect(numbers[0], numbers[1], numbers[2], numbers[3]);
}

/// The box around all that shows, with a clear pixel on every side; empty when nothing does.
Rect coveredPart(const Canvas& canvas) {
    // The corners start crossed over, so a canvas with nothing visible ends with a negative size.
    Vec2 low(canvas.width(), canvas.height());
    Vec2 high;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            if (canvas.at(x, y).a < 0.01F) continue;
            // A single visible pixel at x = 10 gives 9 to 12, a width of 3. At the canvas edge the
            // box reaches outside, to -1.
            low = {std::min(low.x, x - 1.0), std::min(low.y, y - 1.0)};
            high = {std::max(high.x, x + 2.0), std::max(high.y, y + 2.0)};
        }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

class Figure {
public:
    Figure(const Element& recipe, const ArtLibrary& art, const Painter& painter) : recipe(recipe), painter(painter) {
        const auto body = rectOf(recipe, "body");
        if (body.empty()) recipe.origin.fail("a figure is 'like' a rig, which gives its 'body'");
        const auto size = recipe.attributes.contains("size") ? pairOf<Size>(recipe, "size") : body.size();
        if (Rect(size).empty()) recipe.origin.fail("the size must be above 0");
        // The smaller ratio makes the whole body fit: a body of 200 by 400 in a size of 100 by 100
        // has a scale of 0.25, and with the usual density of 2 a zoom of 0.5 pixels to a unit.
        scale = std::min(size.width / body.width, size.height / body.height);
        zoom = scale * numberOf(recipe, "density", 2, 0.5, 4);
        const auto anchor = pairOf<Vec2>(recipe, "anchor");
        // The anchor counts from the bottom and the canvas from the top, hence 1 - y. With that
        // body at 50,100 and the anchor 0.5,0 the foot is at 150,500 and the corner at -50,500,
        // which centres the narrower body.
        const auto foot = body.origin() + body.size().at({anchor.x, 1 - anchor.y});
        corner = foot - Vec2(size.at(anchor).x, -size.at(anchor).y) / scale;

        file = {{"name", Path(recipe.required("name")).filename().string()},
                {"size", {size.width, size.height}},
                {"anchor", {anchor.x, anchor.y}}};
        for (const auto& child : recipe.children) {
            if (child.tag == "Bone") {
                addBone(child, art);
            } else if (child.tag != "Motion") {
                child.origin.fail("expected <Bone> or <Motion>, found <{}>", child.tag);
            }
        }
        // Movements come after all the bones, because their tracks may name any bone. "movements"
        // is read before "usual_movements" so that its entries win.
        file["movements"] = Json::array();
        for (const auto* list : {"movements", "usual_movements"}) {
            for (const auto& entry : wordsOf(recipe, list)) addMovement(entry);
        }
    }

    static void addTo(Plan& plan, const std::shared_ptr<Figure>& figure) {
        // Taken before any painting, while the bones have no "picture" or "box" yet. What decides
        // those is added from the parts instead.
        auto inputs = figure->file.dump() + figure->recipe.required("body");
        for (const auto& [bone, picture, box, joint, png] : figure->parts)
            inputs += fmt::format("{} {} {} {} {} {}", picture.name, picture.fingerprint, box.x, box.y, box.width,
                                  box.height);
        const auto& origin = figure->recipe.origin;
        // Holding the shared pointer keeps the figure, and with it the `part` that a picture's job
        // refers to, alive until the jobs are gone.
        const auto make_file = [figure] {
            figure->paintAll();
            return figure->file.dump();
        };
        plan.add(figure->recipe.required("name") + ".ExportJson", {origin, inputs, make_file});
        for (const auto& part : figure->parts) {
            const auto make_picture = [figure, &part] {
                figure->paintAll();
                return part.png;
            };
            plan.add(part.recipe.name, {origin, inputs, make_picture});
        }
    }

private:
    struct Part {
        // The index in the file's "bones", where paint adds the picture and its box.
        std::size_t bone;
        Recipe recipe;
        /// On the canvas. Empty for whatever the part covers.
        Rect box;
        // In units of the canvas, like `box`.
        Vec2 joint;
        std::string png;
    };

    /// From the canvas, where y runs down, to the figure's points.
    Vec2 offset(Vec2 from, Vec2 to) const { return Vec2(to.x - from.x, from.y - to.y) * scale; }

    void addBone(const Element& bone, const ArtLibrary& art) {
        bone.allowOnly({"name", "parent", "joint", "z", "opacity", "additive", "part", "box"});
        const auto& name = bone.required("name");
        const auto joint = pairOf<Vec2>(bone, "joint");
        const auto parent = bone.optional("parent");
        // Looks the parent up before this bone is entered, so a parent must stand earlier in the
        // recipe and a bone cannot be its own. A bone without a parent is placed from the figure's
        // corner.
        const auto pos = offset(parent.empty() ? corner : jointOf(parent, bone.origin), joint);
        if (!joints.emplace(name, joint).second) bone.origin.fail("there is a bone '{}' already", name);

        Json json{{"name", name},
                  {"pos", {pos.x, pos.y}},
                  {"z", static_cast<int>(numberOf(bone, "z", 0, -100, 100))},
                  {"opacity", numberOf(bone, "opacity", 1, 0, 1)},
                  {"additive", bone.optional("additive") == "1"}};
        if (!parent.empty()) json["parent"] = parent;
        if (bone.attributes.contains("part") || !bone.children.empty())
            parts.push_back({file["bones"].size(), pictureOf(bone, art), rectOf(bone, "box"), joint});
        file["bones"].push_back(std::move(json));
    }

    Vec2 jointOf(const std::string& bone, const Origin& user) const {
        if (!joints.contains(bone)) user.fail("there is no bone '{}'{}", bone, suggestionFrom(bone, joints));
        return joints.at(bone);
    }

    /// The rig's shape with the bone's part and the figure's variant switched on, under the bone's own layers.
    Recipe pictureOf(const Element& bone, const ArtLibrary& art) const {
        // In pixels: the shapes are painted at their final resolution and not resized later.
        const auto canvas = pairOf<Size>(recipe, "canvas") * zoom;
        Element picture{"Picture",
                        {{"name", fmt::format("{}/{}.png", recipe.required("name"), bone.required("name"))},
                         {"size", fmt::format("{:.0f},{:.0f}", canvas.width, canvas.height)},
                         {"palette", recipe.required("palette")},
                         {"trim", recipe.required("trim")}},
                        bone.children,
                        recipe.origin};
        if (bone.attributes.contains("part")) picture.children.insert(picture.children.begin(), drawingOf(bone));
        Attributes variables;
        // Each variable is set, even one that the figure leaves out, so that a layer can refer to
        // it.
        for (const auto* name : kVariables) variables[name] = recipe.optional(name);
        return art.read(picture, variables).at(0);
    }

    /// The figure's attributes that mean nothing here are parameters of the shape.
    Element drawingOf(const Element& bone) const {
        Element drawing{"Shape", recipe.attributes, {}, recipe.origin};
        // "name" has to go first: emplace leaves an existing key alone, and the figure's own name
        // would hide that of the shape.
        for (const auto* name : kOwnAttributes) drawing.attributes.erase(name);
        for (const auto* name : kVariables) drawing.attributes.erase(name);
        drawing.attributes.emplace("name", recipe.required("shape"));
        for (const auto& words : {wordsOf(recipe, "variant"), wordsOf(bone, "part")}) {
            // A part "arm" becomes arm="1", unless the figure already gives "arm" a value, which
            // then stays.
            for (const auto& word : words) drawing.attributes.emplace(word, "1");
        }
        return drawing;
    }

    /// From "name=motion". The first entry of a name holds.
    void addMovement(const std::string& entry) {
        const auto sides = engine::split(entry, '=');
        if (sides.size() != 2) recipe.origin.fail("'{}' is not like 'stand_090_01=stand'", entry);
        const std::string name(sides[0]);
        // Leaves before the motion is looked up, so an entry that is overruled may name a motion
        // this figure lacks.
        if (std::ranges::any_of(file["movements"], [&](const Json& known) { return known["name"] == name; })) return;

        // A rig that builds on another adds tracks to its motions.
        const Element* first = nullptr;
        auto tracks = Json::array();
        for (const auto& motion : recipe.children) {
            if (motion.tag != "Motion" || motion.required("name") != sides[1]) continue;
            motion.allowOnly({"name", "seconds", "loop"});
            if (!first) first = &motion;
            for (const auto& track : motion.children) addTracks(track, tracks);
        }
        if (!first) recipe.origin.fail("this figure has no motion '{}'", sides[1]);
        // Length and looping come from the first motion of that name; later ones contribute only
        // their tracks.
        file["movements"].push_back({{"name", name},
                                     {"duration", numberOf(*first, "seconds", 1, 0.05, 60) * kPlayingSpeed},
                                     {"loop", first->optional("loop", "1") == "1"},
                                     {"tracks", tracks}});
    }

    void addTracks(const Element& track, Json& tracks) const {
        track.allowOnly({"bone", "x", "y", "rotation", "scale_x", "scale_y", "opacity", "times", "delay", "linear"});
        for (const std::string channel : kChannels) {
            const auto values = numbersOf(track, channel);
            if (values.empty()) continue;
            const auto times = numbersOf(track, "times", values.size());
            // Equal neighbours pass, so a value can jump at one moment.
            if (!std::ranges::is_sorted(times)) track.origin.fail("the times must rise");
            auto keys = Json::array();
            for (std::size_t i = 0; i < values.size(); ++i) {
                // Without times the keys are spread evenly from 0 to 1: three values fall on 0,
                // 0.5 and 1. The lower bound of 1 avoids dividing by zero for a single value,
                // which falls on 0.
                const double time = times.empty() ? i / std::max(1.0, values.size() - 1.0) : times[i];
                // Only shifts are lengths and need turning into points. Their sign stays, unlike
                // in `offset`, which turns y around.
                keys.push_back({time, values[i] * (channel == "x" || channel == "y" ? scale : 1)});
            }
            for (const auto& bone : wordsOf(track, "bone")) {
                // Called only for its error when there is no such bone.
                jointOf(bone, track.origin);
                tracks.push_back({{"bone", bone},
                                  {"channel", channel},
                                  {"keys", keys},
                                  {"delay", numberOf(track, "delay", 0, 0, 1)},
                                  {"linear", track.optional("linear") == "1"}});
            }
        }
    }

    /// The first of the figure's jobs to run does the painting for all of them.
    void paintAll() {
        // Held for all of the painting, so that a second job waits for the results and then finds
        // each `png` filled.
        const std::scoped_lock lock(painting);
        for (auto& part : parts) {
            if (part.png.empty()) paint(part);
        }
    }

    void paint(Part& part) {
        const auto whole = painter.paint(part.recipe);
        auto kept = coveredPart(whole);
        // A given box is in canvas units and replaces the covered part, but only where something
        // shows.
        if (!kept.empty() && !part.box.empty()) kept = Rect(part.box.origin() * zoom, part.box.size() * zoom);
        // A part that shows nothing still needs a picture of at least one pixel, as its file is
        // already planned. Its bone gets neither "picture" nor "box".
        Canvas cut(std::max(1, static_cast<int>(kept.width)), std::max(1, static_cast<int>(kept.height)));
        cut.draw(whole, -static_cast<int>(kept.x), -static_cast<int>(kept.y));
        part.png = cut.png();
        if (kept.empty()) return;

        const auto low = offset(part.joint, Vec2(kept.x, kept.top()) / zoom);
        // Measured from the whole pixels of the cut, not from `kept`, so that a rounded-down size
        // does not stretch the picture. At scale 0.25 and zoom 0.5, 60 by 90 pixels become 30 by
        // 45 points.
        const auto extent = cut.width() * scale / zoom;
        auto& bone = file["bones"][part.bone];
        bone["picture"] = part.recipe.name;
        bone["box"] = {low.x, low.y, extent, extent * cut.height() / cut.width()};
    }

    // A copy, because the jobs run after planning; the painter is only referred to and has to
    // outlive them.
    const Element recipe;
    const Painter& painter;
    /// Points and pixels to a unit of the canvas.
    double scale;
    double zoom;
    /// The figure's bottom left, on the canvas.
    Vec2 corner;
    std::map<std::string, Vec2> joints;
    // Must not grow once addTo has run, since the jobs hold references to its elements.
    std::vector<Part> parts;
    Json file;
    // Guards the parts' `png` and what paint adds to `file`.
    std::mutex painting;
};

}  // namespace

void planFigure(const Element& figure, const ArtLibrary& art, const Painter& painter, Plan& plan) {
    Figure::addTo(plan, std::make_shared<Figure>(figure, art, painter));
}

}  // namespace bake
