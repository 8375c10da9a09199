// What the level manager does every step. The view follows it, so its position is the camera's target.

#include "core/game/fonts.h"
#include "core/level/levelmanager.h"
#include "core/player/powers.h"
#include "core/player/teams.h"

#include "names/sounds.h"
#include "names/sprites/core/overlay.h"

namespace game {

namespace {
// One box serves for both sleeping and waking, so an object is never subject to both in the same
// step.
constexpr int awake_margin = 32;  // pixels around the view
constexpr int edge_margin = 5;    // pixels that the player keeps from the view's sides
constexpr int coins_per_life = 100;
// The count starts from the manager's hiper, so a level that sets it to 40 or more gets no
// scattering.
constexpr int scattered_pairs = 40;
// Fixed, whatever the size of the room.
constexpr extent scatter_field{5000, 1500};
constexpr int shake_pixels = 4, shake_steps = 7;
constexpr colour plate_colour{27, 20, 38};  // keeps the counters legible before clouds and snow
}  // namespace

void levelmanager::read_input() {
    if (!key_pressed(keys::enter) || key_down(keys::alt)) return;
    spawn(kind::pausemenu, 0, 0);
    // Clearing the key keeps code that runs later in the step from taking the same press again.
    clear_key(keys::enter);
}

// While the barrier is up, neither the reserve key nor the view's sides act on the player, so one
// who has just been placed outside the view is not dragged to its edge.
void levelmanager::end_step() {
    follow_target();
    scroll_background();
    let_the_far_sleep();
    if (tovan* hero = player(); hero && !barrier) {
        if (key_pressed(keys::space) && !hero->disablecontrols) dropreserve();
        keep_in_view(*hero);
    }
    trade_coins();
    if (!playing(snd_grodlem)) shakes.set(2);  // so it only ever fires during a thud
    scatter();
}

void levelmanager::follow_target() {
    if (const instance* scroller = first(kind::autoscroll)) {
        move_to(scroller->x, scroller->y);
    } else if (const figure* hero =
                   stand_in(*this, kind::tovan, kind::goaltovan, kind::warptovan, kind::jumpspawn, kind::vinespawn)) {
        move_to(hero->x, hero->y + 16);
    }
    // Behind the barrier a door may just have taken him back to the left.
    if (const instance* backstop = first(kind::classicscroll); backstop && !barrier && x < backstop->x) x = backstop->x;
    move_to(std::round(x), std::round(y));
}

void levelmanager::scroll_background() {
    viewport& shown = view();
    if (!shown.background) return;
    shown.parallax.x = 0.5;

    // A background between the view's height and the room's shows its top and bottom where the room does.
    const int picture_height = sprite_data(shown.background).height, room_height = room().size.height;
    // Both comparisons are strict, so the room is taller than the view and the divisor below stays
    // positive. A picture of 432 in a room of 640 with a view of 224 gives 208 / 416, or 0.5.
    if (picture_height > shown.height && picture_height < room_height) {
        shown.parallax.y = 1.0 * (room_height - picture_height) / (room_height - shown.height);
    }
}

void levelmanager::let_the_far_sleep() {
    const box near = view().bounds().grown(awake_margin);
    population& everyone = here().instances();
    everyone.put_to_sleep_outside(near, kind::deactenemyparent);
    everyone.put_to_sleep_outside(near, kind::deactivation);
    // Waking asks for no kind, unlike the two calls before it.
    everyone.wake_within(near);
}

void levelmanager::keep_in_view(tovan& hero) {
    const double inside = std::clamp<double>(hero.x, view().x + edge_margin, view().x + view().width - edge_margin);
    if (inside == hero.x) return;
    // Only speed that leads further out is taken away. With the view at 100, a player at 103 is
    // put back to 105: a speed of -2 becomes 0, but one of 2 stays and carries him inward.
    if (sign(hero.hspeed) == sign(hero.x - inside)) hero.hspeed = 0;
    hero.x = inside;
    if (slide* sliding = first(kind::slider)) sliding->x = inside;
}

// Trades at most one hundred a step, so 230 coins give two lives in two steps and leave 30.
void levelmanager::trade_coins() {
    if (shared().coins < coins_per_life) return;
    shared().coins -= coins_per_life;
    const point at = player() ? player()->position() : position();
    give(*this, award::oneup, at.x - 8, at.y);
}

void levelmanager::scatter() {
    if (hiper >= scattered_pairs) return;
    ++hiper;
    for (const kind_id scattered : {kind::turvel_hyper, kind::fireflower}) {
        // Drawn in a statement of its own, because C++ leaves the order of evaluating arguments
        // open and the two random numbers could otherwise change places.
        const double at_x = random().below(scatter_field.width);
        spawn(scattered, at_x, random().below(scatter_field.height));
    }
}

void levelmanager::shake() {
    if (!playing(snd_grodlem)) return;
    // anim advances every 7 steps, the same interval at which this timer is set again, so the sign
    // changes from one firing to the next. Changing only one of the two intervals breaks that
    // rhythm.
    view().shake = anim % 2 == 1 ? shake_pixels : -shake_pixels;
    shakes.set(shake_steps);
}

// The overlay

void levelmanager::draw() {
    draw_touch_pads();
    draw_counters();
}

void levelmanager::draw_touch_pads() const {
    struct pad {
        sprite_id picture;
        int frame, x, y;
    };
    static constexpr auto pads = std::to_array<pad>({
        {spr_Botones_Accion, 0, 336, 160},
        {spr_Botones_Accion, 1, 256, 160},
        {spr_Pad_direccional, 3, 96, 128},
        {spr_Pad_direccional, 0, 48, 80},
        {spr_Pad_direccional, 1, 0, 128},
        {spr_Pad_direccional, 2, 48, 176},
        {spr_touchoverlay, 2, 0, 0},  // three times over, so that it stands out
        {spr_touchoverlay, 2, 0, 0},
        {spr_touchoverlay, 2, 0, 0},
    });
    // Drawn in the order of the list, so later pictures lie over earlier ones.
    for (const pad& each : pads) {
        screen().sprite(each.picture, each.frame, view().x + each.x, view().y + each.y, {.alpha = 0.5});
    }
}

void levelmanager::draw_counters() const {
    const auto counter = [&](const char* label, int number, int at_x, int at_y) {
        const std::string words = label + std::to_string(number);
        const extent size = screen().measure(Fuente, words);
        const box plate = box{-2, -1, size.width + 1, size.height - 1}.shifted(view().x + at_x, view().y + at_y);
        screen().rectangle(plate, plate_colour, 0.55, 3);
        screen().text(Fuente, words, view().x + at_x, view().y + at_y);
    };
    const game_state& state = shared();
    // The two teams see the same pair of counts with the labels exchanged: what one has shot is
    // what the other was hurt.
    if (in_first_team(*this)) {
        counter("shoot = ", state.danoa, 120, 20);
        counter("hurt = ", state.danoe, 40, 20);
    } else {
        counter("shoot = ", state.danoe, 140, 30);
        counter("hurt= ", state.danoa, 60, 30);
    }
    // This is the shared count, not the manager's own hiper, which counts scattered pairs.
    counter("lives = ", state.hiper, 260, 20);
}

}  // namespace game
