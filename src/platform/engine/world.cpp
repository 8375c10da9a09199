/*
 * Runs a game's rooms and steps. `step` takes the instances through the phases in a fixed order,
 * ending with the picture, then frees the removed ones and only then changes the room if `go_to`
 * asked for it. Events may remove instances or put them to sleep at any point, so the loops test
 * `active()` again before they call further events. The objects stay in memory until `bury`, which
 * keeps pointers held during a step usable.
 */
#include "platform/engine/world.h"

#include "platform/engine/catalogue.h"
#include "platform/engine/members.h"

namespace engine {

namespace {

constexpr int steps_per_scenery_frame = 8;

int centred_within(double centre, int view_length, int room_length) {
    // In a room smaller than the view the upper limit would be negative, such as 300 - 384 = -84.
    // It is raised to 0, as `clamp` needs limits in order, and the view starts at 0.
    return std::clamp(pixel(centre + 0.5) - view_length / 2, 0, std::max(0, room_length - view_length));
}

/// Whether the sprite could show in the view, however it is turned.
bool may_show(const instance& who, const sprite_info& picture, const box& view) {
    // No corner lies further from the origin than this sum, whatever the angle. A 16 x 16 picture
    // with its origin at (8, 8) gives 48, and 96 at scale 2, so the test may let through a hidden
    // sprite but does not drop a visible one.
    const double size = picture.width + picture.height + std::abs(picture.origin_x) + std::abs(picture.origin_y);
    const double reach = size * std::max(std::abs(who.xscale), std::abs(who.yscale));
    return who.x + reach >= view.left && who.x - reach <= view.right && who.y + reach >= view.top &&
           who.y - reach <= view.bottom;
}

}  // namespace

world::world(const assets& content, const catalogue& kinds, host& machine, shared_data& shared, std::uint64_t seed)
    : assets_(content),
      kinds_(kinds),
      host_(machine),
      shared_(shared),
      instances_(*this, kinds),
      audio_(content),
      screen_(content),
      random_(seed) {}

instance& world::spawn(kind_id kind, point at) {
    instance& who = instances_.add(kind, at, next_id_++);
    who.create();
    return who;
}

// Rooms

void world::start(const room_info& first) {
    room_ = &first;
    place_instances();
    screen_.start(view_.bounds());
    tell_the_active(&instance::game_start);
    tell_the_active(&instance::room_start);
}

void world::go_to(room_id room) {
    if (!room) return;
    // Only noted here, since the caller may be in the middle of a walk over the instances. `step`
    // enters the room at its end, and a later request replaces an earlier one.
    next_room_ = assets_.rooms.find(room);
    if (!next_room_) throw std::logic_error("a room is entered that was not loaded");
}

void world::enter(const room_info& room) {
    tell_the_active(&instance::room_end);
    // Cleared after the room end events, so a request made in them is dropped, while one made by
    // the new room's Create or room start events stays for a later step.
    next_room_ = nullptr;
    input_.remove_virtual_keys();
    room_ = &room;
    place_instances();
    tell_the_active(&instance::room_start);
}

void world::place_instances() {
    instances_.clear_for(room_->size);
    // A fresh view also forgets whom it followed and any shake, so there is no shake to take back
    // either.
    view_ = {.width = room_->view.width, .height = room_->view.height, .background = room_->background};
    last_shake_ = 0;

    std::vector<int> still_here;
    for (const instance& who : instances_.everyone()) still_here.push_back(who.id());

    std::vector<std::pair<instance*, const placement*>> placed;
    for (const placement& each : room_->placements) {
        // A persistent instance that comes back to the room where it was placed is not made a
        // second time.
        if (std::ranges::count(still_here, each.id)) continue;
        instance& who = instances_.add(each.kind, {each.x, each.y}, each.id);
        who.xscale = each.xscale;
        who.yscale = each.yscale;
        placed.emplace_back(&who, &each);
    }
    // Create runs only once all placements exist, so it can find those listed after it. It can
    // also destroy them, hence the tests here and before each setting.
    for (const auto& [who, how] : placed) {
        if (!who->destroyed()) who->create();
        for (const setting& each : how->settings) {
            if (!who->destroyed()) catalogue::apply(*who, each);
        }
    }
}

void world::tell_the_active(void (instance::*event)()) {
    for (instance& who : instances_.everyone()) {
        if (who.active()) (who.*event)();
    }
}

// The step

void world::step() {
    input_.begin_step();
    audio_.begin_step();
    // An open dialog halts the phases and `step_number_`, and holds back a room change as well.
    if (dialogs_.open()) {
        dialogs_.step(input_, screen_);
    } else {
        run_phases();
    }
    instances_.bury();
    if (next_room_ && !dialogs_.open()) enter(*next_room_);
}

void world::run_phases() {
    // Raised before any event, as `run_timers` compares it with the step in which a timer was set.
    ++step_number_;
    for (instance& who : instances_.in_phase(phase::begin_step)) who.begin_step();
    run_timers();
    for (instance& who : instances_.in_phase(phase::input)) who.read_input();
    for (instance& who : instances_.in_phase(phase::step)) who.step();
    for (instance& who : instances_.in_phase(phase::motion)) who.move();
    run_contacts();
    for (instance& who : instances_.in_phase(phase::end_step)) who.end_step();
    move_view();
    for (instance& who : instances_.in_phase(phase::motion)) who.animate();
    draw();
}

void world::run_timers() {
    for (instance& who : instances_.in_phase(phase::timers)) {
        for (timer* each = who.timers_; each && who.active(); each = each->next_) {
            // A timer is not counted down in the step that set it: with 1 left and set in step 5,
            // it fires in step 6. The decrement comes last, so that the other tests can prevent
            // it.
            if (each->running() && each->set_in_step_ != step_number_ && --each->left_ == 0) each->fire();
        }
    }
}

void world::run_contacts() {
    const box whole_room{0, 0, room_->size.width - 1, room_->size.height - 1};
    const serial_number newest = instances_.newest();

    for (instance& who : instances_.in_phase(phase::contact)) {
        for (const touch* each = who.touches_; each; each = each->next_) {
            for (instance* other = nullptr; who.active();) {
                // Each search goes on from the last one found and uses the current bounds, as a
                // reaction may have moved `who`. The box only picks candidates; `overlaps`
                // decides.
                other = instances_.find({each->kind_, who.bounds(), fit::box, &who, other});
                // The search answers in order of creation, so after the first one made during this
                // phase there are only newer ones.
                if (!other || other->serial_ > newest) break;
                if (who.overlaps(*other)) each->react_(who, *other);
            }
        }
        if (who.active() && who.info().handles.outside_room && !population::footprint(who).overlaps(whole_room)) {
            who.outside_room();
        }
    }
}

void world::move_view() {
    // The last shake is taken back first, or a view that follows nobody would drift. From y = 100,
    // a shake of 4 shows 104, and the next step returns to 100.
    view_.y -= last_shake_;
    if (const instance* target = view_.follows.get()) {
        view_.x = centred_within(target->x, view_.width, room_->size.width);
        view_.y = centred_within(target->y, view_.height, room_->size.height);
    }
    last_shake_ = std::exchange(view_.shake, 0);
    view_.y += last_shake_;
}

// Drawing

void world::draw() {
    const box shown = view_.bounds();
    layers_.clear();
    for (instance& who : instances_.in_phase(phase::motion)) {
        if (!who.visible) continue;
        const handled_events& handles = who.info().handles;
        // Those with their own drawing events are kept wherever they are, since they may draw away
        // from their sprite.
        if (handles.draw || handles.draw_gui || (who.sprite_ && may_show(who, *who.sprite_, shown))) {
            layers_.push_back({who.depth, who.serial_, &who, nullptr});
        }
    }
    draw_in_depth_order();

    // A second pass over the same list, so that these drawings lie above the whole room.
    screen_.fix_to_screen();
    for (const layer_entry& each : layers_) {
        if (each.who && each.who->active() && each.who->info().handles.draw_gui) each.who->draw_gui();
    }
}

void world::draw_in_depth_order() {
    // Adds to `layers_`, so the caller has to clear it and enter the instances beforehand.
    for (const scenery_layer& each : room_->scenery) layers_.push_back({each.depth, 0, nullptr, &each});
    std::ranges::sort(layers_, {}, [](const layer_entry& each) {
        // Greater depths come first and so lie behind. At equal depth scenery has serial 0 and
        // goes before higher serials, and scenery layers keep their order in the room, as their
        // addresses rise along the vector.
        return std::tuple{-each.depth, each.serial, each.scenery};
    });

    screen_.start(view_.bounds());
    if (view_.background) {
        // With the view at x = 200, a parallax of 0.5 puts the background at 100.
        screen_.backdrop(assets_.sprite(view_.background), {view_.x * view_.parallax.x, view_.y * view_.parallax.y});
    }
    for (const layer_entry& each : layers_) {
        if (each.scenery) {
            screen_.scenery(*each.scenery, static_cast<int>(step_number_ / steps_per_scenery_frame));
        } else if (each.who->active()) {
            each.who->draw();
        }
    }
}

draw_list world::overview() {
    const viewport usual_view = view_;
    // A copy is needed, because drawing the whole room starts the screen afresh.
    const draw_list usual_picture = picture();
    std::vector<instance*> sleepers;

    layers_.clear();
    for (instance& who : instances_.everyone()) {
        // Noted before the waking, so that exactly these can be put back to sleep.
        if (!who.active()) sleepers.push_back(&who);
        who.activate();
        if (who.visible) layers_.push_back({who.depth, who.serial_, &who, nullptr});
    }
    view_ = {.width = room_->size.width, .height = room_->size.height, .background = view_.background};
    draw_in_depth_order();
    draw_list whole = picture();

    for (instance* who : sleepers) who->deactivate();
    view_ = usual_view;
    // Puts back the usual picture by replaying it, without running the drawing events again.
    screen_.start(view_.bounds());
    screen_.replay(usual_picture);
    return whole;
}

}  // namespace engine
