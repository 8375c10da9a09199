/*
 * Runs the dinosaur while someone is on it. After the rider has moved, end_step goes to him,
 * answers his keys and picks the picture last, from what the mouth, the lick and the jump have
 * become. The colour is not kept here but read from the shared state through own_talent. The
 * mouth's contents live in the object and pass between rooms through the shared state: room_end
 * stores them and create takes them back. A lick is a chain of timers, with a wait for the tongue
 * in the middle.
 */
#include "core/mounts/dinosaur.h"

#include "core/carrying/carrying.h"
#include "core/level/levelmanager.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"
#include "names/sprites/core/mount_items.h"
#include "names/sprites/core/runner.h"

namespace game {

namespace {

constexpr double spit_speed = 3;  // pixels per step

// plumage_for uses the talent's number as the index, so the rows must stay in the order of the
// enum. The first row is also the answer for an unknown picture.
constexpr std::array<plumage, talent_count> plumages{{
    {talent::none, spr_hatch, spr_dunmo_walk, spr_dunmo_jump, spr_dunmo_lick, spr_dunmo_hold},
    {talent::fire, spr_hatch_r, spr_dunmo_walk_r, spr_dunmo_jump_r, spr_dunmo_lick_r, spr_dunmo_hold_r},
    {talent::ground_pound, spr_hatch_y, spr_dunmo_walk_y, spr_dunmo_jump_y, spr_dunmo_lick_y, spr_dunmo_hold_y},
    {talent::flight, spr_hatch_b, spr_dunmo_walk_b, spr_dunmo_jump_b, spr_dunmo_lick_b, spr_dunmo_hold_b},
}};

}  // namespace

const plumage& plumage_for(talent gift) { return plumages[static_cast<int>(gift)]; }

const plumage& plumage_showing(sprite_id picture) {
    for (const plumage& each : plumages) {
        if (picture == each.egg || picture == each.walk || picture == each.lick || picture == each.hold) return each;
    }
    return plumages.front();
}

namespace {

sprite_id picture_of(const plumage& colour, saddled_picture::gait shown) {
    using enum saddled_picture::gait;
    switch (shown) {
        case walking: return colour.walk;
        case jumping: return colour.jump;
        case licking: return colour.lick;
        case holding: return colour.hold;
    }
    return colour.walk;
}

}  // namespace

void saddled_picture::draw(canvas& screen, point at, look how, bool fades_with_rider) const {
    look own = how;
    // Only the dinosaur is made opaque here; the rider and the wing are drawn with the look that
    // was passed in.
    if (!fades_with_rider) own.alpha = 1;
    screen.sprite(picture_of(plumage_for(colour), shown), frame, at.x, at.y, own);
    screen.sprite(pose_sprite(rider, pose::ride), 0, at.x - 5 * how.xscale, at.y - 9, how);
    if (winged) screen.sprite(spr_wing, wing_frame, at.x - 6 * how.xscale, at.y + 6, how);
}

std::optional<saddled_picture> picture_on_dinosaur(const actor& asker) {
    const dinosaur* ridden = asker.first(ridden_dinosaur);
    const figure* rider = asker.first(kind::tovan);
    return ridden && rider ? std::optional{ridden->picture(*rider)} : std::nullopt;
}

void dinosaur::create() {
    ridden_mount::create();
    // The exchange empties the shared slots as it reads them, so the item is in one place only.
    fill_mouth(std::exchange(shared().carrieditem, {}), std::exchange(shared().carriedsprite, {}));
    choose_sprite();
}

void dinosaur::room_end() {
    ridden_mount::room_end();
    // The base class destroys the mount if the player has died, and then nothing may be stored for
    // the next room.
    if (destroyed()) return;
    shared().carrieditem = inmouth_;
    shared().carriedsprite = mouthsprite;
}

void dinosaur::dismount() {
    // This has to come before throw_off, which destroys the dinosaur whose position and colour are
    // copied here.
    if (const tovan* hero = player()) leave_dinosaur(*this, plumage_for(own_talent()), hero->direct);
    throw_off();
}

void dinosaur::on_destroy() {
    // The base class goes first, so the hands are already empty when the item is spat out. Without
    // a player, what is in the mouth is lost.
    ridden_mount::on_destroy();
    destroy_all(kind::tongue);
    if (tovan* hero = player(); hero && inmouth_) spitout(*hero);
}

// Under the rider

figure* dinosaur::rider() const {
    return stand_in(*this, kind::tovan, kind::goaltovan, kind::warptovan, kind::warpnoteblock, kind::jumpspawn);
}

void dinosaur::end_step() {
    if (tovan* hero = player()) {
        carry(*hero);
        serve(*hero);
    } else if (figure* traveller = rider()) {
        carry(*traveller);
        match_traveller(*traveller);
    } else if (exists(kind::deadtovan)) {
        return destroy();
    }
    choose_sprite();
}

void dinosaur::serve(tovan& hero) {
    if (!licking) {
        match_gait(hero);
        // One key does both: a full mouth spits and an empty one starts a lick. Neither can happen
        // before the current lick has ended.
        if (key_pressed(keys::action) && !hero.disablecontrols) inmouth_ ? spitout(hero) : start_lick();
    }
    if (own_talent() == talent::ground_pound && inmouth_) pound_on_landing(hero);
    if (own_talent() != talent::flight) return;

    const levelmanager* level = manager();
    // It flies only with something in its mouth. The wing rests at frame 1 when no flight is
    // tried, shows frame 0 while jump is held but he is still rising, and follows the level's anim
    // once he flies.
    if (!fly(hero, static_cast<bool>(inmouth_))) {
        flyanim = 1;
    } else {
        flyanim = flying && level ? level->anim : 0;
    }
}

void dinosaur::match_gait(const tovan& hero) {
    jumping = hero.airborne();
    frame_speed = hero.state == stance::walking ? walking_pace : 0;
    // In the air, a full mouth gives frame 1 at once, an empty one only on the way down: a vspeed
    // of -3 gives 0 and a vspeed of 2 gives 1.
    if (frame_speed == 0) frame = jumping && (inmouth_ || hero.vspeed > 0) ? 1 : 0;
}

void dinosaur::match_traveller(const figure& traveller) {
    jumping = traveller.is(kind::warpnoteblock) || traveller.is(kind::jumpspawn);
    frame_speed = !jumping && traveller.hspeed != 0 ? walking_pace : 0;
    if (frame_speed == 0) frame = 0;
}

saddled_picture::gait dinosaur::gait() const {
    using shown = saddled_picture::gait;
    // The order is the priority: a lick hides a full mouth, and a full mouth hides a jump.
    return licking ? shown::licking : inmouth_ ? shown::holding : jumping ? shown::jumping : shown::walking;
}

void dinosaur::choose_sprite() {
    set_sprite(picture_of(plumage_for(own_talent()), gait()));
    if (licking) {
        frame = anim;
        frame_speed = 0;
    }
}

saddled_picture dinosaur::picture(const figure& rider) const {
    return {.rider = shared().powerup,
            .colour = own_talent(),
            .shown = gait(),
            .frame = static_cast<std::uint8_t>(frame_index()),
            .winged = rider.is(kind::tovan) && own_talent() == talent::flight && inmouth_,
            .wing_frame = static_cast<std::uint8_t>(wrapped_frame(sprite_data(spr_wing), flyanim))};
}

void dinosaur::draw() {
    if (const figure* who = rider()) picture(*who).draw(screen(), {x, y}, who->figure_look(), !who->is(kind::tovan));
}

// The mouth

void dinosaur::fill_mouth(kind_id kind, sprite_id picture) {
    inmouth_ = kind;
    mouthsprite = picture;
}

// The beak opens for 5 steps before put_out_tongue spawns the tongue. No timer runs from then
// until close_beak is called; after it come 5 steps to raise_head and 5 more to end_lick.
void dinosaur::start_lick() {
    play(snd_lick);
    licking = true;
    anim = 0;
    tongue_comes.set(lick_frame_steps);
}

void dinosaur::put_out_tongue() {
    anim = 1;
    spawn(kind::tongue, x, y);
}

void dinosaur::raise_head() {
    anim = 0;
    lick_ends.set(lick_frame_steps);
}

void dinosaur::spitout(tovan& hero) {
    if (inmouth_ == kind::dunmofire) {
        play(snd_flames);
        // The three flames share one forward speed, 3 pixels per step, and fan out with vertical
        // speeds of -1, 1 and 0.
        for (const double spread : {-1, 1, 0}) {
            instance& flame = spawn(kind::dunmofire, x, y);
            flame.hspeed = spit_speed * hero.direct;
            flame.vspeed = spread;
        }
    } else {
        play(snd_spit);
        instance& spat = spawn(inmouth_, x - 8 + 2 * hero.direct, y + 1);
        // A stored picture replaces the usual one of the kind, so that the thing comes out looking
        // as it was stored.
        if (mouthsprite) spat.set_sprite(mouthsprite);
        if (auto* shell = spat.as<launchable>()) {
            spat.hspeed = spit_speed * hero.direct;
            shell->launched();
        } else if (auto* item = spat.as<throwable>()) {
            item->send_off(hero);
        }
    }
    fill_mouth({}, {});
    // Spitting borrows the end of a lick: the open beak shows for 5 steps, and the action key does
    // nothing until end_lick.
    licking = true;
    raise_head();
}

void add_dinosaur(catalogue& kinds) {
    kinds.add<dinosaur>(kind::dunmo).sprite(spr_dunmo_walk).depth(figure::usual_depth);
}

}  // namespace game
