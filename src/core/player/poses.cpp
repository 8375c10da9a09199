/*
 * Builds a table of sprite ids from form and pose words on the first call; later calls only index
 * it.
 */
#include "core/player/poses.h"

namespace game {

namespace {

// A word's position is the numeric value of its `form`, so a new form needs its word at the same
// place. Forms 0 and 1 share the "big" pictures.
constexpr std::array<const char*, form_count> form_words{
    "big",      "big",    "fire",  "hammer", "leaf",    "fesker",  "frog",      "bomb",      "ice",
    "super",    "carrot", "ninja", "bee",    "shell",   "penguin", "propeller", "boomerang", "walljump",
    "squirrel", "cloud",  "rock",  "pyre",   "fladdik", "karate",  "crown"};

constexpr std::array<const char*, pose_count> pose_words{"walk",  "jump",  "run",  "runjump", "skid", "climb", "swim",
                                                         "swim2", "swim3", "hold", "carry",   "duck", "goal",  "warp",
                                                         "shoot", "slide", "kick", "ride",    "map"};

}  // namespace

sprite_id pose_sprite(form shape, pose wanted) {
    static const auto table = [] {
        std::array<std::array<sprite_id, pose_count>, form_count> ids;
        for (int f = 0; f < form_count; ++f) {
            for (int p = 0; p < pose_count; ++p) {
                // Form 2 with pose 0 gives `spr_tovan_fire_walk`.
                ids[f][p] = sprite_id{std::string{"spr_tovan_"} + form_words[f] + '_' + pose_words[p]};
            }
        }
        return ids;
    }();
    return table.at(static_cast<std::size_t>(shape))[static_cast<std::size_t>(wanted)];
}

}  // namespace game
