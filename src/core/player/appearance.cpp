// Which picture the player shows. Where a rule sets no frame or no animation speed, they carry on from the last pose.

#include "core/player/tovan.h"

#include "names/sounds.h"
#include "names/sprites/core/hero.h"
#include "names/sprites/core/masks.h"

namespace game {

namespace {
constexpr double easy_pace = 0.15;        // frames per step
constexpr double about_to_stride = 0.99;  // shows frame 0, and the first step forward shows frame 1
// A walk at 3 pixels per step advances 0.3 frames per step.
constexpr double pixels_per_frame = 10;
}  // namespace

// Later choices overwrite earlier ones: the free or laden pose comes first, then climbing or
// clinging, and the kick last. Ducking skips them all, and `firing` does not count down meanwhile.
void tovan::end_step() {
    // Cleared before the mask is chosen, so these two forms never get the small one.
    if (in_form(form::small, form::frog)) isduck = false;
    set_mask(isduck ? spr_smallmask : spr_bigmask);

    if (isduck) {
        set_sprite(picture(pose::duck));
    } else {
        firing = can_throw() ? std::max(0, firing - 1) : 0;
        // Set before the pose is chosen, because the plain jump picture at the end of
        // `choose_flight_pose` leaves the frame alone.
        if (in_form(form::leaf, form::fesker) && airborne() && !stompstyle) frame = 0;

        empty_handed() ? choose_free_pose() : choose_laden_pose();
        if (state == stance::climbing) show(picture(pose::climb), hspeed == 0 && vspeed == 0 ? 0 : easy_pace);
        if (state == stance::clinging) choose_wall_pose();
        if (iamkicking) set_sprite(picture(pose::kick));
    }

    // Compares the picture finally chosen, so it has to come after all the choices above;
    // whichever pose replaced the skid, the loop ends in the same step.
    if (skidnow == skid_sound::looping && sprite() != picture(pose::skid)) {
        stop(snd_skid);
        skidnow = skid_sound::silent;
    }
}

// Runs in every step of a skid, but starts the loop only from silence, so the sounds do not pile
// up.
void tovan::show_skid() {
    set_sprite(picture(pose::skid));
    if (skidnow != skid_sound::silent) return;
    skidnow = skid_sound::looping;
    play(snd_skid, {.loop = true, .priority = 1});
}

void tovan::choose_free_pose() {
    if (isswim && in_form(form::frog, form::penguin)) {
        const pose swimming = swimtype == stroke::up     ? pose::swim2
                              : swimtype == stroke::down ? pose::swim3
                                                         : pose::swim;
        // `swim_freely` makes him noisy while an arrow key moves him, so the picture stands still
        // when he does.
        show(picture(swimming), noisy ? easy_pace : 0);
    } else if (state == stance::standing) {
        firing > 0 ? show_still(picture(pose::shoot), shot_frame()) : show_still(picture(pose::walk), about_to_stride);
    } else if (state == stance::walking) {
        choose_walking_pose();
    } else if (airborne()) {
        choose_air_pose();
    }
}

void tovan::choose_walking_pose() {
    frame_speed = std::abs(hspeed) / pixels_per_frame;
    if (in_form(form::frog)) {
        set_sprite(picture(pose::walk));
    } else if (hspeed * direct < -0.001) {
        // `accelerate` turns `direct` at once while the speed lags behind. Moving right at 1.2
        // with left pressed gives -1.2, a skid, until the speed has changed sign.
        show_skid();
    } else {
        set_sprite(picture(meter_full() ? pose::run : pose::walk));
    }
}

void tovan::choose_air_pose() {
    if (isswim && !noisy) {
        show_still(picture(pose::swim), vspeed < 0 ? 1 : 0);
    } else if (stompstyle && in_form(form::propeller)) {
        // The slow descent, which `fall` holds to 1, turns a steady 0.3 frames per step; a dive at
        // 4 turns 0.4.
        vspeed < 2 ? show(spr_tovan_propeller_walk, 0.3) : show(spr_tovan_propeller_fly, vspeed / pixels_per_frame);
    } else if (stompstyle) {
        show(picture(pose::warp), 0.5);
    } else if (firing > 0) {
        show_still(in_form(form::penguin) ? spr_tovan_penguin_shoot2 : picture(pose::swim), shot_frame());
    } else {
        choose_flight_pose();
    }
}

void tovan::choose_flight_pose() {
    const sprite_id jumping = picture(meter_full() ? pose::runjump : pose::jump);
    const bool falling = vspeed > 0;

    if (in_form(form::carrot, form::bee)) {
        isfloating ? show(jumping, easy_pace) : show_still(jumping, 0);
    } else if (in_form(form::acorn) && squirrelpropel) {
        // Tested before the glide below, so that after his push the acorn keeps this animation
        // even with the jump key down.
        falling ? show(spr_tovan_squirrel_float, easy_pace) : show_still(spr_tovan_squirrel_float, 0);
    } else if (in_form(form::acorn) && falling && key_down(keys::jump)) {
        show_still(spr_tovan_squirrel_float, 1);
    } else if (in_form(form::fladdik) && powerupfly == 1) {
        show_still(spr_tovan_fladdik_flap, vspeed < 0 ? 1 : 0);
    } else if (in_form(form::crown) && vspeed >= 0) {
        // `try_crown_jump` holds the speed at exactly 0 while he hovers, which is what tells
        // floating from falling.
        show(falling ? spr_tovan_crown_fall : spr_tovan_crown_float, easy_pace);
    } else {
        set_sprite(jumping);
    }
}

void tovan::choose_laden_pose() {
    // A rider keeps whatever picture he had, since his mount draws him.
    const sprite_id laden =
        holding == hands::riding ? sprite() : picture(holding == hands::carrying ? pose::carry : pose::hold);
    if (state == stance::standing) {
        show_still(laden, about_to_stride);
    } else if (state == stance::walking) {
        show(laden, std::abs(hspeed) / pixels_per_frame);
    } else {
        show_still(laden, in_form(form::small) ? 1 : 2);
    }
}

void tovan::choose_wall_pose() {
    if (in_form(form::ninja)) {
        show(spr_tovan_ninja_wallclimb, vspeed == 0 ? 0 : easy_pace);
    } else if (in_form(form::acorn)) {
        // The same picture as a skid, but without starting its sound.
        set_sprite(picture(pose::skid));
    } else {
        show_skid();
    }
}

}  // namespace game
