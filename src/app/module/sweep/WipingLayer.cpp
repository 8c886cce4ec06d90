/*
 * Every 0.2 seconds a repeating timer makes one marker hop, first all to the left and then all
 * back.
 */
#include "app/module/sweep/WipingLayer.h"

#include "app/face/Layouts.h"
#include "engine/action/Actions.h"

namespace korvane {
namespace {

constexpr int kMarkers = 6;
constexpr double kHopTime = 0.2;
constexpr double kHop = 20;

}  // namespace

WipingLayer::WipingLayer() : main_node(Layouts::loadJson("WipingLayer.csb")) {
    size(main_node->size()).addChild(main_node);
    perform([this] { hop(); }, kHopTime, {.count = -1});
}

void WipingLayer::hop() {
    // Hops 0 to 5 send markers 1 to 6 left; 6 to 11 bring them back.
    const bool leftwards = hops < kMarkers;
    main_node->child(fmt::format("wipe_layer/wipe{}", hops % kMarkers + 1))
        ->run(act::jumpBy(kHopTime, {leftwards ? -kHop : kHop, 0}, kHop, 1));
    hops = (hops + 1) % (2 * kMarkers);
}

}  // namespace korvane
