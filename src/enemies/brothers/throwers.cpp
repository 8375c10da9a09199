// The four badger brothers who pace, throw, and jump from one layer of blocks to another.

#include "core/physics/footing.h"
#include "enemies/protocols/enemyparent.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"
#include "names/sprites/core/hero.h"
#include "names/sprites/enemies/mekkars.h"

namespace game {

namespace {

struct brother_traits {
    sprite_id walking;
    sprite_id winding_up = {};  ///< without this pose he throws at once, and in silence
    kind_id weapon;
    int hand_x = 0;            ///< where the weapon starts, from his x
    double throw_speed = 1.5;  ///< pixels per step
    int rest_steps = 75;       ///< from the end of the pose to the next one
    int looks_up = 40;         ///< pixels above his head at which he looks for blocks
    bool heavy = false;        ///< his landing shakes the ground
    bool centred = false;      ///< his origin is his middle, not his left edge
};

class brother final : public enemyparent {
public:
    explicit brother(const brother_traits& traits) : traits_(traits) {}

private:
    static constexpr int pace_steps = 70, jump_steps = 150, first_throw_steps = 25, pose_steps = 25;
    static constexpr double low_jump = -4, high_jump = -7;  // pixels per step

    /// The steps of a jump during which floors and ceilings do not hold him.
    struct window {
        int opens, closes;
    };
    static constexpr window going_up{2, 16}, going_down{28, 45};

    brother_traits traits_;
    bool throughsolid = false;
    bool thump_due = false;

    timer turns{this, &brother::turn};
    timer next_jump{this, &brother::jump};
    timer next_throw{this, &brother::wind_up};
    timer pose_ends{this, &brother::follow_through};
    timer window_opens{this, &brother::pass_through};
    timer window_closes{this, &brother::stop_passing};

    void create() override {
        frame_speed = walking_pace;
        hspeed = -walking_speed;
        turns.set(pace_steps);
        next_jump.set(jump_steps);
        next_throw.set(first_throw_steps);
    }

    void step() override {
        if (throughsolid) {
            vspeed = std::min(vspeed, fastest_fall);
        } else {
            gravitystep();
        }
        if (player()) direct = side_of_player();
        if (standing() && std::exchange(thump_due, false)) play(snd_grodlem);
    }

    void draw() override { traits_.centred ? draw_facing(direct) : draw_facing_in_place(direct); }

    void turn() {
        hspeed = -hspeed;
        turns.set(pace_steps);
    }

    void jump() {
        const bool blocks_above = meets(row(top() - traits_.looks_up, left(), right()), kind::blockparent);
        hop(blocks_above ? high_jump : low_jump);
        gravity = body_gravity;
        if (blocks_above) open(going_up);
        if (meets(foot_row(*this, 8), kind::blockparent)) open(going_down);
        thump_due = traits_.heavy;
        next_jump.set(jump_steps);
    }

    void open(window when) {
        window_opens.set(when.opens);
        window_closes.set(when.closes);
    }
    void pass_through() { throughsolid = true; }
    void stop_passing() { throughsolid = false; }

    bool has_pose() const { return traits_.winding_up != sprite_id{}; }

    void wind_up() {
        if (!standing()) return next_throw.set(1);
        if (has_pose()) {
            set_sprite(traits_.winding_up);
        } else {
            let_fly().xscale = direct;
        }
        pose_ends.set(pose_steps);
    }

    void follow_through() {
        if (has_pose()) {
            let_fly();
            play(snd_hammer);
            set_sprite(traits_.walking);
        }
        next_throw.set(traits_.rest_steps);
    }

    instance& let_fly() const {
        instance& weapon = spawn(traits_.weapon, x + traits_.hand_x, y);
        weapon.hspeed = traits_.throw_speed * direct;
        return weapon;
    }
};

}  // namespace

void add_throwing_brothers(catalogue& kinds) {
    const auto add = [&](kind_id kind, const brother_traits& traits) {
        return kinds.add<brother>(kind, traits).sprite(traits.walking).counts_as(kind::deactenemyparent);
    };

    add(kind::hammermekkar,
        {.walking = spr_hammermekkar, .winding_up = spr_hammermekkar_throw, .weapon = kind::mekkarhammer, .hand_x = 8});
    add(kind::boomerangmekkar, {.walking = spr_boomerangmekkar,
                                .winding_up = spr_boomerangmekkar_throw,
                                .weapon = kind::boomerang,
                                .rest_steps = 100});
    add(kind::sledgemekkar, {.walking = spr_sledgemekkar,
                             .winding_up = spr_sledgemekkar_throw,
                             .weapon = kind::mekkarhammer,
                             .looks_up = 24,
                             .heavy = true,
                             .centred = true});
    // He goes in the player's shape, but with a badger's height, so that he finds the same layers of blocks. Like the
    // player, his x is his middle, and that is where his fire leaves from.
    add(kind::firemekkar,
        {.walking = spr_tovan_big_walk, .weapon = kind::mekkarfire, .throw_speed = 3, .centred = true})
        .mask(spr_firemekkar_mask);
}

}  // namespace game
