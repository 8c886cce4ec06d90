/*
 * Keeps the opening comic as a fixed table and copies it into a protobuf list. The table is nested
 * by page, but the message is flat, so each entry carries its page and its place on that page.
 * Both numbers come from the position in the table and are not written in the rows. The list is
 * not cleared first, so a second call on the same one would append the comic again.
 */
#include <vector>

#include "app/comm/battle/Scenery.h"

namespace korvane {
namespace {

struct Piece {
    // Starts again from 0 on each page. Rows stand in order of time, which nothing here sorts or
    // checks.
    int time;
    int duration;
    int x;
    int y;
    // One or more of move, fade and scale, joined by commas without spaces and sent as one text.
    const char* action;
    int param;
    const char* format;
    // May be left off the end of a row, which gives an empty list.
    std::vector<int> verts = {};
};

// Inserting or reordering pages or pieces renumbers those after them.
const std::vector<Piece> kPages[]{
    {
        {0, 200, 6, -1, "move,fade", 270, "jpg"},
        {500, 100, 263, 290, "move", 90, "png"},
        {1000, 100, 251, 139, "move", 90, "png"},
        {2200, 200, 334, -1, "move,fade,scale", 0, "jpg"},
        {4400, 200, 629, 310, "move,fade,scale", 140, "jpg", {122, -1, 0, 46, 98, 0, 285, 0, -1, 192, -1, 233}},
        {5000, 100, 883, 107, "scale", 270, "png"},
        {6600, 200, 629, -1, "move,fade", 60, "jpg", {73, -1, 0, 93, 305, 0, -1, 94, -1, -1}},
    },
    {
        {0, 200, 0, 634, "move,fade", 180, "jpg"},
        {1000, 100, 187, 405, "move,scale", 90, "png"},
        {2200, 200, 711, 285, "fade,scale", 0, "jpg", {0, -1, 13, 0, -1, 0, -1, -1}},
        {4400, 200, 696, 632, "move,fade", 90, "jpg", {0, -1, 17, 0, -1, 0, -1, -1}},
        {4500, 100, 745, 387, "move,scale", 90, "png"},
    },
    {
        {0, 200, 9, 197, "move,scale", 270, "jpg"},
        {500, 200, 9, -1, "move,fade,scale", 270, "jpg", {0, -1, 0, 0, 601, 0, -1, -1}},
        {1000, 100, 333, 326, "scale", 90, "png"},
        {3000, 200, 599, 283, "move,fade", 80, "jpg", {30, -1, 0, 0, -1, 0, -1, 140}},
        {5000, 200, 628, 626, "move,fade", 30, "jpg", {39, -1, 0, 120, -1, 0, -1, -1}},
        {5100, 100, 661, 571, "move,scale", 150, "png"},
    },
    {
        {0, 200, 0, 232, "move", 180, "jpg"},
        {100, 200, 211, 118, "fade,scale", 0, "png"},
        {2200, 200, 0, -1, "move,scale", 90, "jpg", {27, -1, 0, 124, 0, 0, -1, 0, 630, -1}},
        {4400, 200, 675, 433, "move,scale", 180, "jpg", {0, -1, 36, 0, -1, 0, -1, 160}},
        {4400, 200, 635, -1, "move,scale", 0, "jpg", {0, -1, 37, 32, -1, 0, -1, -1}},
    },
};

}  // namespace

void GetCartoonConfig(client_msg::ConfigCartoonList& list) {
    // Pages and places both count from 1, and the place starts over on each page: the first piece
    // of the second page is sent as page 2, piece 1.
    for (int page = 1; const auto& pieces : kPages) {
        for (int place = 1; const auto& piece : pieces) {
            auto& entry = *list.add_list();
            entry.set_page(page);
            entry.set_piece(place++);
            entry.set_time(piece.time);
            entry.set_duration(piece.duration);
            entry.set_x(piece.x);
            entry.set_y(piece.y);
            entry.set_action(piece.action);
            entry.set_param(piece.param);
            entry.set_format(piece.format);
            // A piece without vertices still carries its list, empty.
            auto& verts = *entry.mutable_verts();
            for (const int vertex : piece.verts) verts.add_array(vertex);
        }
        ++page;
    }
}

}  // namespace korvane
