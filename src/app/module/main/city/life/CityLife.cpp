#include "app/module/main/city/life/CityLife.h"

#include <algorithm>

#include "engine/base/Runtime.h"
#include "engine/layout/Layout.h"

namespace korvane {

CityLife::CityLife(const Ref<Node>& main_node)
    : panel_middle(main_node->child("scrollview/parallax/panel_middle")), panel_run(panel_middle->child("panel_run")) {}

int CityLife::draw(double low, double high) {
    return runtime().random.between(static_cast<int>(low), static_cast<int>(high));
}

void CityLife::objZorder(Node& figure) {
    const int depth = 1000 - static_cast<int>(figure.py());
    if (depth != figure.zOrder()) figure.zOrder(depth);
}

Ref<Widget> CityLife::addFigure(std::string name, Size size) const {
    const auto figure = panel_run->add<Widget>();
    figure->name(std::move(name)).size(size).anchor(0.5, 0).cascadeColor(true);
    // The ground runs along the foot of the buildings and the kennel, so a creature may stand in front of any of them,
    // as it may in front of another; the signs stand over the street, in front of them all.
    figure->state<engine::DeliberateOverlap>() = {
        .over = "panel_middle", .reason = "the city's creatures wander about in front of its buildings"};
    return figure;
}

Vec2 CityLife::fixPos(double left) const {
    const auto ground = panel_run->size();
    return {draw(left, ground.width), draw(ground.height / 4, ground.height)};
}

Vec2 CityLife::spotApart(const std::vector<Ref<Node>>& others, double distance, const std::function<Vec2()>& spot) {
    constexpr int kTries = 10;
    for (int attempt = 1;; ++attempt) {
        const auto place = spot();
        const auto far = [&](const Ref<Node>& other) { return (other->pos() - place).length() > distance; };
        if (attempt == kTries || std::ranges::all_of(others, far)) return place;
    }
}

}  // namespace korvane
