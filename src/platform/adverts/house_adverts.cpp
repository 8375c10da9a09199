/*
 * Shows adverts without any network by drawing two pictures from the game's own content. The
 * service calls only record state: a banner position, a loaded flag and a countdown of steps. The
 * step method turns that state into drawing, and while the countdown runs the interstitial
 * replaces the game's step, so the world stands still.
 */
#include "platform/adverts/house_adverts.h"

#include <utility>

#include "platform/data/data_error.h"
#include "platform/net/service_settings.h"

namespace engine {

namespace {
constexpr int interstitial_steps = 3 * steps_per_second;
constexpr text_look centred{.across = align::centre, .down = align::centre};
}  // namespace

advert_service::units house_adverts::configured_units() const {
    try {
        const service_settings settings = read_service_settings(host_.files);
        return {settings.banner_id, settings.interstitial_id};
    } catch (const data_error& fault) {
        // A fault in the settings costs only the adverts: both identifiers come back empty, and an
        // empty unit is neither loaded nor shown.
        host_.debug_line(fault.what());
        return {};
    }
}

void house_adverts::advert_show_interstitial() {
    // The exchange uses up the loaded flag, so a second call without a new load leaves the
    // countdown alone.
    if (std::exchange(loaded_, false)) interstitial_steps_left_ = interstitial_steps;
}

void house_adverts::advert_add_banner(const std::string& unit, int) {
    if (!unit.empty()) banner_ = point{};
}

void house_adverts::advert_move_banner(int x, int y) {
    // A move without a banner is dropped, so the banner has to be added first.
    if (banner_) banner_ = point{1.0 * x, 1.0 * y};
}

void house_adverts::step(world& game) {
    if (interstitial_steps_left_ > 0) return step_interstitial(game);

    const room_info* room = &game.room();
    game.step();
    // A banner belongs to the room it was added in, so it goes before anything is drawn over the
    // new room.
    if (&game.room() != room) banner_.reset();
    if (banner_) draw_banner(game);
}

void house_adverts::draw_banner(world& game) const {
    const sprite_info& picture = game.content().sprite(banner_picture_);
    const point middle{banner_->x + picture.width / 2, banner_->y + picture.height / 2};
    game.screen().sprite(picture, 0, banner_->x, banner_->y);
    game.screen().text(default_font, "Bring a friend!", middle.x, middle.y, centred);
}

void house_adverts::step_interstitial(world& game) {
    input_state& input = game.input();
    // The world's step is not run here, so input and sound have their steps begun by hand.
    input.begin_step();
    game.audio().begin_step();
    const bool skipped = input.pointer_pressed() || input.pressed(keys::enter) || input.pressed(keys::shift);
    // A press ends the countdown, but the picture is still drawn this once; the game resumes with
    // the next step.
    interstitial_steps_left_ = skipped ? 0 : interstitial_steps_left_ - 1;

    const sprite_info& picture = game.content().sprite(interstitial_picture_);
    text_look headline = centred;
    headline.scale = 2;
    canvas& screen = game.screen();
    screen.start({0, 0, picture.width - 1, picture.height - 1});
    screen.sprite(picture, 0, 0, 0);
    screen.text(default_font, "The road is better#with a friend", picture.width / 2, picture.height / 3, headline);
    screen.text(default_font, "Tap or press Enter", picture.width / 2, picture.height - 16, centred);
}

}  // namespace engine
