#pragma once

#include "core/player/figure.h"
#include "core/player/poses.h"
#include "core/scoring/score.h"

namespace game {

enum class stance { standing, walking, airborne, climbing, clinging };  // swimming counts as airborne
enum class protection { star = -1, none, grace };
enum class jump_phase { ready, held, spent };
enum class skid_sound { silent, looping, barred };
enum class second_jump { rescued = -1, unused, used };

/// The player. His terrain rules are in tovan.cpp, his four ways of moving in movement.cpp, his hits and shots in
/// combat.cpp, and the choice of his picture in appearance.cpp.
class tovan final : public figure {
public:
    static constexpr double fast_speed = 2.8;  // pixels per step; above it he jumps higher and the run meter fills
    static constexpr int highest_y = -96;      // pixels, above the room's top: he goes no higher

    stance state = stance::standing;
    protection invincible = protection::none;
    jump_phase jumpnow = jump_phase::ready;
    skid_sound skidnow = skid_sound::silent;
    score_chain chain;  ///< stomps since he last landed
    bool disablecontrols = false;
    bool stompstyle = false;  ///< in a spin jump, and always in the shoe
    bool isswim = false, isduck = false, isslip = false;
    bool netsmack = false;  ///< he is hitting the net that he climbs
    bool iamkicking = false;
    bool noisy = false;  ///< the frog's or penguin's swimming sound loops

    // What each form can do once between two landings
    int powerupfly = 0;  ///< the bee's and the crown's tiredness; 1 once the fladdik has flapped
    bool walljump = false, squirrelpropel = false;
    second_jump doublejump = second_jump::unused;
    bool isfloating = false;

    /// Empties his hands when it fires.
    timer handsfree{this, &tovan::empty_hands};

    void takehit();
    /// Bounces him up, higher with the jump key held.
    void rebound();
    /// He blinks and cannot be hurt for a while.
    void startgrace();
    void kickpose();
    /// Leaves a `deadtovan` there.
    void die(double at_x, double at_y);
    void die() { die(x, y); }

    bool on_ground() const { return state < stance::airborne; }
    bool airborne() const { return state == stance::airborne; }
    bool mounted() const { return shared().dunmo != mount::none; }
    bool fast() const { return std::abs(hspeed) > fast_speed; }
    template <class... Forms>
    bool in_form(Forms... forms) const {
        return ((shared().powerup == forms) || ...);
    }
    bool has_headroom() const;
    bool wall_beside(int side) const;
    /// He is starting to pull whatever he stands on.
    bool canpull() const;
    /// He would pick up whatever he touches.
    bool canhold() const;

    sprite_id picture(pose wanted) const { return pose_sprite(shared().powerup, wanted); }

private:
    enum class stroke { sideways, up, down };
    static constexpr int worn_out = 128;                       // of `powerupfly`
    static constexpr int arm_out_first = 5, arm_out_last = 4;  // of `firing`, counting down: his arm is out

    bool has_controls() const { return !disablecontrols; }
    bool empty_handed() const { return holding == hands::empty; }
    bool jump_pressed() const { return has_controls() && key_pressed(keys::jump); }
    bool meter_full() const;

    // tovan.cpp
    void create() override;
    void step() override;
    void room_end() override { destroy(); }
    void on_destroy() override;
    void land_on_tops();
    void follow_slopes();
    void touch_down();
    void refresh_air_abilities();
    void stop_at_walls();
    void stop_at_ceiling();
    void duck_and_act();
    void enter_water();
    void splash() const;
    void keep_in_room();
    void puff_skid_smoke();
    void breathe();
    void empty_hands() { holding = hands::empty; }

    // movement.cpp
    void movenormal();
    void moveswim();
    void moveclimb();
    void movewall();
    bool floor_underfoot() const;
    bool test_ground();
    double speed_cap() const;
    double jump_speed() const;
    void try_jump();
    void leap(double speed_up);
    void dismount();
    void run(double cap);
    bool accelerate(double cap, bool slipping);
    void fall();
    void try_climb();
    void try_slide();
    void use_air_abilities();
    void try_cling();
    void try_float();
    void try_glide();
    void try_cloud_jump();
    void try_flap();
    void try_crown_jump();
    void set_floating(bool floating);
    void swim_freely();
    void swim_in_strokes();
    void leave_water();
    void set_noisy(bool on);
    void end_netsmack() { netsmack = false; }

    // combat.cpp
    void meet_fireball();
    void meet_teamfireball();
    void take_hit_counted_by(kind_id marker);
    void lose_form();
    void lose_mount();
    void blink();
    void end_grace();
    void end_kick() { iamkicking = false; }
    void shoot();
    void shoot_forward();
    void shoot_backward();
    void spin_shot(int side);
    bool can_throw() const;

    // appearance.cpp
    void end_step() override;
    void choose_free_pose();
    void choose_walking_pose();
    void choose_air_pose();
    void choose_flight_pose();
    void choose_laden_pose();
    void choose_wall_pose();
    void show_skid();
    double shot_frame() const { return firing <= arm_out_first && firing >= arm_out_last ? 1 : 0; }

    int statedelay = 0;     // steps since he last stood
    int firing = 0;         // steps left of the throwing pose
    bool floatnow = false;  // the floating sound loops
    stroke swimtype = stroke::sideways;

    timer blinks{this, &tovan::blink};
    timer grace_ends{this, &tovan::end_grace};
    timer netsmack_ends{this, &tovan::end_netsmack};
    timer skid_smoke{this, &tovan::puff_skid_smoke};
    timer kick_ends{this, &tovan::end_kick};
    timer forward_spin_shot{this, &tovan::shoot_forward};
    timer backward_spin_shot{this, &tovan::shoot_backward};
    timer next_breath{this, &tovan::breathe};
    timer shot{this, &tovan::shoot};

    touch meets_fireball{this, kind::fireball, &tovan::meet_fireball};
    touch meets_teamfireball{this, kind::teamfireball, &tovan::meet_teamfireball};
};

}  // namespace game
