/*
 * Runs an instance's life, motion, animation and collision shape. Changes of position, scale,
 * sprite or mask go through `about_to_move` before the new value is stored, which marks the box
 * stale and queues the instance for the grid. The box is worked out again only when `bounds()` is
 * asked for. Overlap tests clip the boxes first and look at mask pixels only where they meet.
 */
#include "platform/engine/instance.h"

#include "platform/engine/catalogue.h"
#include "platform/engine/members.h"
#include "platform/engine/world.h"

namespace engine {

namespace {

/// Sums of fractions land a hair beside the whole number they are meant to reach.
constexpr double rounding_slack = 1e-9;

/// The first and last pixel, from the instance's own, that a stretch of a mask covers at a scale.
std::pair<int, int> scaled_span(int first, int last, double scale) {
    if (scale == 1) return {first, last};
    // Works with edges, so the last pixel is one before the far edge: 0 to 7 at scale 2 has edges
    // 0 and 16 and gives 0 to 15. The outer `max` keeps at least one pixel: 0 to 3 at scale 0.1
    // has both edges at 0 and gives 0 to 0.
    const int one_end = pixel(first * scale + 0.5), other_end = pixel((last + 1) * scale + 0.5);
    const int from = std::min(one_end, other_end);
    return {from, std::max(from, std::max(one_end, other_end) - 1)};
}

template <class Test>
bool any_pixel(const box& area, Test test) {
    for (int y = area.top; y <= area.bottom; ++y) {
        for (int x = area.left; x <= area.right; ++x) {
            if (test(x, y)) return true;
        }
    }
    return false;
}

}  // namespace

void timer::set(double steps) {
    // 2.7 becomes 2 and 0.3 becomes 1, while 0 or less stops the timer.
    left_ = steps > 0 ? std::max(1, pixel(steps)) : 0;
    set_in_step_ = owner_.here().step_number();
}

kind_id instance::own_kind() const { return info_->id; }

bool instance::is(kind_id kind) const {
    const kind_info* wanted = world_->kinds().find(kind);
    return wanted && info_->counts_as(*wanted);
}

void instance::activate() {
    if (life_ == life::asleep) world_->instances().wake(*this);
}

void instance::deactivate() {
    if (life_ == life::active) world_->instances().put_to_sleep(*this);
}

void instance::destroy() {
    if (destroyed()) return;
    // Marks it destroyed before the handler runs, so a further call from `on_destroy`, or from
    // belongings that own each other, ends at the test above.
    world_->instances().remove(*this);
    on_destroy();
    for (const owned_base* each = belongings_; each; each = each->next_) each->doomed_.destroy();
}

// Must run before the new value is stored, as `position()` has to give the old one. Only the first
// change in a step is recorded: x going 10, 12, 15 leaves 10. Nothing here may ask for `bounds()`,
// which would keep the old box as fresh.
void instance::about_to_move() {
    bounds_stale_ = true;
    if (!world_) return;
    if (moved_in_step_ != world_->step_number()) {
        moved_in_step_ = world_->step_number();
        previous_ = position();
    }
    if (!awaits_grid_) world_->instances().note_moved(*this);
}

point instance::previous() const { return moved_in_step_ == world_->step_number() ? previous_ : position(); }

double instance::speed() const {
    // Gives back a set speed unrounded and with its sign: after `set_motion(-3, 0)` it is -3,
    // where `hypot` gives 3.
    if (heading_.exact && heading_.velocity == point{hspeed, vspeed}) return heading_.speed;
    return std::hypot(hspeed, vspeed);
}

double instance::direction() const {
    const point velocity{hspeed, vspeed};
    // A velocity of zero falls through to the heading, which still holds the last direction.
    if (velocity != heading_.velocity && velocity != point{}) return direction_of(velocity);
    return heading_.exact ? heading_.direction : direction_of(heading_.velocity);
}

void instance::set_motion(double speed, double direction) {
    heading_ = {polar(speed, direction), speed, normal_direction(direction), true};
    hspeed = heading_.velocity.x;
    vspeed = heading_.velocity.y;
}

void instance::move() {
    // Friction acts before gravity. With friction 2 and no gravity, a speed of 5 goes to 3, 1 and
    // 0.
    if (friction != 0 && (hspeed != 0 || vspeed != 0)) {
        const double before = speed();
        set_speed(std::abs(before) <= friction + rounding_slack ? 0 : approach(before, 0, friction));
    }
    vspeed += gravity;
    if (hspeed == 0 && vspeed == 0) return;

    // Gravity or a handler has changed the velocity, so the stored speed and direction no longer
    // apply.
    if (const point velocity{hspeed, vspeed}; velocity != heading_.velocity) {
        heading_ = {.velocity = velocity, .exact = false};
    }
    move_to(x + hspeed, y + vspeed);
}

void instance::animate() {
    if (frame_speed == 0 || !sprite_) return;
    const int count = sprite_->frame_count();
    const auto wrapped = [&] { return frame - count * std::floor((frame + rounding_slack) / count); };

    if (frame < 0 || frame >= count) frame = wrapped();  // left over from a longer sprite
    frame += frame_speed;
    // With 4 frames, 3.5 plus 1 wraps to 0.5 and 0 minus 1 wraps to 3, and both end the animation.
    // A sum a hair under 4 wraps to a hair under 0, so the lower limit needs slack too.
    if (frame >= -rounding_slack && frame < count - rounding_slack) return;
    frame = wrapped();
    animation_end();
}

void instance::set_sprite(sprite_id picture) {
    if (picture == sprite_id_) return;
    const sprite_info* found = picture ? &world_->content().sprite(picture) : nullptr;
    // While a mask is set, the sprite has no part in the box.
    if (!mask_) about_to_move();
    sprite_id_ = picture;
    sprite_ = found;
}

void instance::set_mask(sprite_id picture) {
    const sprite_info* found = picture ? &world_->content().sprite(picture) : nullptr;
    if (found != mask_) about_to_move();
    mask_ = found;
}

double instance::sprite_width() const { return sprite_ ? sprite_->width * xscale : 0; }
double instance::sprite_height() const { return sprite_ ? sprite_->height * yscale : 0; }
int instance::frame_index() const { return sprite_ ? wrapped_frame(*sprite_, frame) : 0; }

void instance::draw_self() const {
    if (sprite_) world_->screen().sprite(*sprite_, frame, x, y, own_look());
}

void instance::update_bounds() const {
    bounds_stale_ = false;
    const sprite_info* shape = collider();
    if (!shape) {
        constexpr int nowhere = 1 << 28;  // its edges cross so far that it overlaps nothing
        bounds_ = {nowhere, nowhere, -nowhere, -nowhere};
        return;
    }
    // Relative to the origin, so that scaling is about that point. Unscaled, a mask from 0 to 15
    // with origin 8 at x 100.7 covers 92 to 107.
    const box mask = shape->mask.shifted(-shape->origin_x, -shape->origin_y);
    const auto [left, right] = scaled_span(mask.left, mask.right, xscale);
    const auto [top, bottom] = scaled_span(mask.top, mask.bottom, yscale);
    bounds_ = box{left, top, right, bottom}.shifted(pixel(x), pixel(y));
}

int instance::corner_x() const { return pixel(x) - collider()->origin_x; }
int instance::corner_y() const { return pixel(y) - collider()->origin_y; }

bool instance::covers(int pixel_x, int pixel_y) const {
    const sprite_info& shape = *collider();
    if (shape.shape.empty()) return true;
    const bool direct = unscaled();
    // Maps the pixel's centre back to the mask: at scale 2, x 100 and origin 0, pixel 103 gives
    // 3.5 / 2 = 1.75, so column 1.
    const int column = direct ? pixel_x - corner_x() : pixel((pixel_x - pixel(x) + 0.5) / xscale) + shape.origin_x;
    const int row = direct ? pixel_y - corner_y() : pixel((pixel_y - pixel(y) + 0.5) / yscale) + shape.origin_y;
    return column >= 0 && column < shape.width && row >= 0 && row < shape.height &&
           shape.shape[row * shape.width + column];
}

bool instance::overlaps(const box& area) const {
    // Also guards `collider()`: without one the box overlaps nothing, and the next line returns.
    const box within = bounds().clipped(area);
    if (within.empty()) return false;
    const sprite_info& shape = *collider();
    if (shape.shape.empty()) return true;
    if (!unscaled()) return any_pixel(within, [&](int x, int y) { return covers(x, y); });

    // Unscaled, each row of the area is a run of one row of the mask.
    const box inside =
        within.clipped({corner_x(), corner_y(), corner_x() + shape.width - 1, corner_y() + shape.height - 1});
    if (inside.empty()) return false;
    const int width = inside.right - inside.left + 1;
    for (int y = inside.top; y <= inside.bottom; ++y) {
        // With a width of 16 and the corner at (100, 50), pixel (103, 52) is entry 2 * 16 + 3 =
        // 35.
        const auto* run = &shape.shape[(y - corner_y()) * shape.width + inside.left - corner_x()];
        if (std::any_of(run, run + width, [](std::uint8_t solid) { return solid != 0; })) return true;
    }
    return false;
}

bool instance::overlaps(const instance& other) const {
    const box inside = bounds().clipped(other.bounds());
    if (inside.empty()) return false;
    const bool whole = collider()->shape.empty(), other_whole = other.collider()->shape.empty();
    if (whole) return other_whole || other.overlaps(inside);
    if (other_whole) return overlaps(inside);
    return any_pixel(inside, [&](int x, int y) { return covers(x, y) && other.covers(x, y); });
}

}  // namespace engine
