// The seven crow wizards. They home in on the player, hop and cast, and curl up into a ball of quills when stomped.

#include "names/sprites/enemies/bosses/siblings.h"

#include <array>

#include "enemies/bosses/bossparent.h"
#include "enemies/bosses/magic.h"
#include "enemies/habits/homing.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"
#include "names/sprites/enemies/bosses/magic.h"

namespace game {

namespace {

/// Steps to the first time after waking, and between the others; 0 is never.
struct rhythm {
    int first = 0, every = 0;
};

struct wardrobe {
    sprite_id walking, attack, jump, shell;
};

enum class build {
    light,
    heavy,     ///< every landing shakes the room
    bouncing,  ///< heavy, and comes back from a hit in low bounds instead of one leap
};

struct sibling_traits {
    kind_id kind;
    kind_id magic;
    rhythm attacks, hops;
    // Halbrek, for example, hops at -4 until two of his three hit points are gone, then at -7.
    double hop_speed, last_hop_speed;  // pixels per step; the second with one hit point left
    build weight;
    wardrobe sprites;
};

// clang-format off
constexpr auto siblings = std::to_array<sibling_traits>({
    {kind::dorvik,  kind::magiccircle, {100, 200}, {75, 150}, -4, -4, build::light,
        {spr_dorvik,  spr_dorvik_attack,  spr_dorvik_jump,  spr_dorvik_shell}},
    {kind::halbrek, kind::magiccircle, {100, 200}, {15, 30},  -4, -7, build::heavy,
        {spr_halbrek, spr_halbrek_attack, spr_halbrek_jump, spr_halbrek_shell}},
    {kind::ysolka,  kind::magicring,   {5, 200},   {15, 60},  -4, -7, build::light,
        {spr_ysolka,  spr_ysolka_attack,  spr_ysolka_jump,  spr_ysolka_shell}},
    {kind::fubrin,  kind::magiccircle, {5, 100},   {75, 30},  -4, -7, build::light,
        {spr_fubrin,  spr_fubrin_attack,  spr_fubrin_jump,  spr_fubrin_shell}},
    {kind::dastu,   kind::magiccircle, {100, 200}, {75, 60},  -3, -3, build::bouncing,
        {spr_dastu,   spr_dastu_attack,   spr_dastu_jump,   spr_dastu_shell}},
    {kind::sorvin,  kind::magicball,   {5, 200},   {},         0,  0, build::light,
        {spr_sorvin,  spr_sorvin_attack,  spr_dorvik_jump,  spr_dorvik_shell}},
    {kind::praskel, kind::magiccircle, {5, 80},    {15, 60},  -3, -3, build::bouncing,
        {spr_praskel, spr_praskel_attack, spr_dorvik_jump,  spr_dorvik_shell}},
});
// clang-format on

/// The ball that Sorvin walks on. It rolls a little behind him, and waits right under him while he is hurt.
class sorvinball final : public actor {
public:
    handle<bossparent> follow;

private:
    owned<> mytop{this};

    void create() override { mytop = spawn(kind::solidtop, x, y); }

    void end_step() override {
        // With no one to follow, the ball stays where it is.
        if (!follow) return;
        // With Sorvin at x = 100 and facing right, the ball goes to 86, and to 92 while he is
        // hurt. Only x is taken from him; the ball keeps its own height.
        x = follow->x - 8 - (follow->hurt() ? 0 : 6 * follow->direct);
        frame_speed = follow->hspeed / 6;
        if (mytop) mytop->move_to(x, std::round(y));
    }
};

class sibling final : public bossparent {
public:
    explicit sibling(const sibling_traits* traits) : bossparent(landing::scores_itself), traits_(*traits) {}

private:
    static constexpr int curled_steps = 60, recovery_steps = 100;
    static constexpr double leap_speed = -6, bound_speed = -3, cast_speed = 2;  // pixels per step
    static constexpr double casting_pace = 0.3;                                 // frames per step
    static constexpr int hopping_frame = 1;

    // A reference into the constant table, which outlives every sibling. It must be declared
    // before `sprites_`, which is initialised from it.
    const sibling_traits& traits_;
    const wardrobe& sprites_ = traits_.sprites;

    timer uncurls{this, &sibling::leap};
    timer next_attack{this, &sibling::attack};
    timer next_hop{this, &sibling::try_hop};

    void create() override {
        if (!is(kind::sorvin)) return;
        // The ball is placed from his original y, before the next line lifts him by 18 pixels to
        // stand on it. He ends up 32 pixels above its origin.
        spawn(kind::sorvinball, x - 8, y + 14).as<sorvinball>()->follow = *this;
        y -= 18;
    }

    void wake() override {
        fight();
        set_sprite(sprites_.walking);
        // Waking also ends the recovery from a hit, so both rhythms start over from their first
        // interval each time. Sorvin's hop interval is 0, so he does not hop.
        next_attack.set(traits_.attacks.first);
        next_hop.set(traits_.hops.first);
    }

    void step() override {
        // Taken before he moves, so that the landing can be told apart from simply standing.
        const bool was_falling = !standing();
        walk_and_rebound(*this);
        if (standing()) {
            if (was_falling && traits_.weight != build::light) play(snd_grodlem);
            // This sprite is worn only after leap. On the ground a bouncing sibling bounds again
            // at -3, over and over until wake changes the sprite; the others curl up and wait for
            // it.
            if (sprite() == sprites_.jump) bounces() ? hop(bound_speed) : set_sprite(sprites_.shell);
        }
        // He is still hurt while leaping or bounding, so those keep the hspeed that leap gave them
        // instead of homing.
        if (vulnerable()) home_on_player(*this);
        if (walking()) frame_speed = speed() / 3;
    }

    bool walking() const { return standing() && sprite() == sprites_.walking; }
    bool bounces() const { return traits_.weight == build::bouncing; }

    void try_hop() {
        if (hurt()) return;
        // Set before the check below, so a hop that falls due during a cast or in the air is
        // skipped without stopping the rhythm.
        next_hop.set(traits_.hops.every);
        if (!walking()) return;
        hop(hitpoints == 1 ? traits_.last_hop_speed : traits_.hop_speed);
        // The sprite remains the walking one, so walking() holds again on landing and step gets
        // the legs moving.
        show_still(sprites_.walking, hopping_frame);
    }

    void attack() {
        if (hurt()) return;
        show(sprites_.attack, casting_pace);
        // Only the pose starts here; the spell leaves in animation_end. A hit in between swaps the
        // sprite, and nothing is cast.
        frame = 0;
        next_attack.set(traits_.attacks.every);
    }

    void animation_end() override {
        if (sprite() != sprites_.attack) return;
        set_sprite(sprites_.walking);
        play(snd_magic);
        // The wand is 10 pixels in front of him: at x = 100 facing left it is at 90, and a circle
        // appears at 86.
        const double wand_x = x + 10 * direct;
        if (traits_.magic == kind::magiccircle) {
            spawn(kind::magiccircle, wand_x - 4, y).aim();
        } else {
            // Rings and balls get only a sideways speed; their rise or hop is their own.
            spawn(traits_.magic, wand_x - 8, y).hspeed = cast_speed * direct;
        }
    }

    void wounded() override {
        reel(sprites_.shell, walking_pace);
        // A hit takes him out of the fight for 160 steps: 60 curled up, then 100 from the leap
        // until he wakes.
        uncurls.set(curled_steps);
    }

    void leap() {
        show(sprites_.jump, walking_pace);
        hop(bounces() ? bound_speed : leap_speed);
        hspeed = homing_speed * side_of_player();
        wakes.set(recovery_steps);
    }

    /// It flaps away upright.
    void dying() override {
        instance& body = leave_corpse(sprites_.jump);
        body.y = std::round(y);
        body.yscale = 1;
        body.frame_speed = walking_pace;
        // Clears all magic of his kind from the room, whoever cast it.
        dispel(traits_.magic);
        if (is(kind::sorvin)) dispel(kind::sorvinball);
    }
};

}  // namespace

void add_siblings(catalogue& kinds) {
    for (const sibling_traits& each : siblings) {
        // Each kind is handed the address of its row, so the loop must go by reference: a pointer
        // to a copy would dangle.
        kinds.add<sibling>(each.kind, &each).sprite(each.sprites.walking).counts_as(kind::bossparent);
    }
    kinds.add<sorvinball>(kind::sorvinball).sprite(spr_sorvinball).depth(1);
}

}  // namespace game
