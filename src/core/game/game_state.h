#pragma once

#include <array>
#include <string>

#include "core/kinds.h"
#include "platform/engine/text.h"

namespace game {

/// A form's number is also the item constant of the item that gives it.
enum class form {
    // clang-format off
    small, big, fire, hammer, leaf, fesker, frog, bomb, ice, superball, carrot, ninja, bee, blueshell, penguin,
    propeller, boomerang, walljump, acorn, cloud, rock, pyre, fladdik, karate, crown,
    // clang-format on
};
inline constexpr int form_count = 25;

enum class mount { none, dinosaur, shoe };
enum class hands { empty, carrying, holding, riding };
enum class arrival { as_placed = -1, player, pipe, jump, vine };
enum class room_result { none, cleared, secret_exit };

inline constexpr int no_instance = -4;
inline constexpr int inventory_capacity = 15;

/// The variables that a new game resets, at the values it gives them.
struct new_game_values {
    // The player
    form powerup = form::small;
    int reserveitem = 0;  ///< an item constant; 0 is empty
    mount dunmo = mount::none;
    int ycolor = 0;  ///< the mount's colour, 0 to 3
    int coins = 0, lives = 5, score = 0;

    // The level
    int timer = 0;            ///< seconds left; 0 is no limit
    bool tovanstart = false;  ///< false until the level's first room has started
    int checkpoint = no_instance;
    room_id checkpointroom;
    int klavet = 0, star = 0;  ///< steps of switch time and star power on their way into the next room
    bool onoffblock = false;
    arrival postchange = arrival::as_placed;
    double postx = 0, posty = 0;

    // The map
    room_result clear = room_result::none;
    bool died = false;
    bool palacered = false, palaceblue = false, palaceyellow = false, palacegreen = false;
    int cardscore = 80000;  ///< the map offers the card game above this score
    std::array<int, 3> prize{};
    int pipetype = 0;
    std::array<int, inventory_capacity + 1> inventory{};  ///< the count, then item constants
};

/// What every kind may read and write, for the whole run.
struct game_state : new_game_values {
    // What is in the player's hands, or in the dinosaur's mouth, on its way into the next room
    kind_id carrieditem;
    sprite_id carriedsprite;
    hands shallihold = hands::empty;

    int levelmusic = 0;  ///< the number of the music that plays across rooms
    text_map acecoins;
    value_map worldmap, cardgame;
    std::string file;  ///< the chosen save file

    // The match
    int hiper = 0;             ///< hyper walkers alive in the room
    int danoa = 0, danoe = 0;  ///< hits scored by team 1 and by team 2
    std::string username, password;

    // Touch keys and adverts
    int fil = 0;
    std::string bannerId, interId;

    void init_globals() { static_cast<new_game_values&>(*this) = {}; }

    /// Calls `visit(name, variable)` for each single number, so that tools can show and set them.
    template <class Visit>
    void for_each_number(Visit visit) {
        visit("powerup", powerup), visit("reserveitem", reserveitem), visit("dunmo", dunmo), visit("ycolor", ycolor);
        visit("coins", coins), visit("lives", lives), visit("score", score), visit("timer", timer);
        visit("tovanstart", tovanstart), visit("checkpoint", checkpoint), visit("klavet", klavet), visit("star", star);
        visit("onoffblock", onoffblock), visit("postchange", postchange), visit("postx", postx), visit("posty", posty);
        visit("clear", clear), visit("died", died), visit("palacered", palacered), visit("palaceblue", palaceblue);
        visit("palaceyellow", palaceyellow), visit("palacegreen", palacegreen), visit("cardscore", cardscore);
        visit("pipetype", pipetype), visit("shallihold", shallihold), visit("levelmusic", levelmusic);
        visit("hiper", hiper), visit("danoa", danoa), visit("danoe", danoe), visit("fil", fil);
    }
};

}  // namespace game
