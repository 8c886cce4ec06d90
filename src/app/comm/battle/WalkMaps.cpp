/*
 * Keeps the walk maps as a fixed table and copies them into a protobuf list, one entry to a map
 * with its layers nested inside. Layers are sent in table order, and `walk_layer` is a place in
 * that order, counted from 0. The layer count is taken from the vector, so it can't disagree with
 * the rows.
 */
#include <vector>

#include "app/comm/battle/Scenery.h"

namespace korvane {
namespace {

constexpr int kOpaque = 255;

/// One row of pictures.
struct Layer {
    int cols;
    const char* suffix;
    int start_y = 0;
    double move_x = 1;
    double move_y = 1;
    int opacity = kOpaque;
    // Rows are filled by position, so setting a late field means writing out those before it: map
    // 1028 spells out 0, 1, 1 and `kOpaque` just to reach its 3 rows.
    int rows = 1;
};

struct Area {
    int x;
    int y;
    int width;
    int height;
};

struct Map {
    int id;
    int file_id;
    const char* music;
    // Must be moved along when a layer is added below it. In maps 100 to 102 it is the place of
    // `kStage`, such as 3 in map 100; the others have no such layer and name a picture layer.
    int walk_layer;
    Area walk;
    std::vector<Layer> layers;
    double center_y = 0.2;
};

/// Holds only the characters.
constexpr Layer kStage{0, ""};

const Map kMaps[]{
    {100,
     100,
     "bg-fight-village",
     3,
     {0, 0, 2880, 450},
     {{3, "jpg", 530, 0.5, 0.75}, {3, "jpg"}, {3, "png", 450}, kStage, {3, "png", 0, 1.25, 1.25}}},
    {101,
     101,
     "bg-peace-fort",
     4,
     {0, 0, 1920, 530},
     {{2, "jpg", 600, 0.25, 0.5},
      {2, "png", 560, 0.6, 0.8, 200},
      {2, "jpg"},
      {2, "png", 530},
      kStage,
      {2, "png", 0, 1.2, 1.2}}},
    {102,
     102,
     "bg-peace-city",
     3,
     {0, 0, 2880, 530},
     {{3, "jpg", 580, 0.4, 0.7}, {3, "jpg"}, {3, "png", 530}, kStage, {3, "png", 0, 1.3, 1.3}}},
    {103, 103, "bg-fight-village", 1, {0, 0, 2400, 460}, {{3, "jpg", 460, 0.5, 0.75}, {3, "png"}}},
    {201, 201, "bg-peace-fort", 0, {0, 0, 1440, 600}, {{2, "jpg"}}},
    {202, 20005, "bg-peace-fort", 0, {0, 180, 1440, 540}, {{2, "jpg"}}},
    {1028, 1028, "", 0, {0, 0, 0, 0}, {{2, "jpg", 0, 1, 1, kOpaque, 3}}, 0.5},
};

void describe(const Layer& layer, client_msg::WalkMapLayer& entry) {
    // `kStage` has no columns but keeps the default of one row; this sends it as 0 by 0.
    entry.set_rows(layer.cols > 0 ? layer.rows : 0);
    entry.set_cols(layer.cols);
    entry.set_move_ratio_x(layer.move_x);
    entry.set_move_ratio_y(layer.move_y);
    entry.set_start_pos_x(0);
    entry.set_start_pos_y(layer.start_y);
    entry.set_suffix(layer.suffix);
    entry.set_opacity(layer.opacity);
}

}  // namespace

void GetWalkMapsConfig(client_msg::WalkMapList& list) {
    for (const auto& map : kMaps) {
        auto& entry = *list.add_list();
        entry.set_id(map.id);
        entry.set_file_id(map.file_id);
        entry.set_music(map.music);
        entry.set_layer_num(std::ssize(map.layers));
        entry.set_walk_layer(map.walk_layer);
        entry.set_walk_x(map.walk.x);
        entry.set_walk_y(map.walk.y);
        entry.set_walk_width(map.walk.width);
        entry.set_walk_height(map.walk.height);
        entry.set_walk_center_x(0.5);
        entry.set_walk_center_y(map.center_y);
        for (const auto& layer : map.layers) describe(layer, *entry.add_layers());
    }
}

}  // namespace korvane
