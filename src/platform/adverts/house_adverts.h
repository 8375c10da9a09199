#pragma once

#include <optional>

#include "platform/adverts/advert_service.h"
#include "platform/engine/world.h"

namespace engine {

/// Shows the game's own pictures as adverts, and contacts nobody. A banner lasts as long as its room; an interstitial
/// holds the game up until a press, or for three seconds.
class house_adverts final : public advert_service {
public:
    house_adverts(host& machine, sprite_id banner, sprite_id interstitial)
        : host_(machine), banner_picture_(banner), interstitial_picture_(interstitial) {}

    /// Steps the game with the banner over it, or shows the interstitial in its place.
    void step(world& game);

    units configured_units() const override;
    void advert_init(const std::string& interstitial_unit) override { has_unit_ = !interstitial_unit.empty(); }
    void advert_load_interstitial() override { loaded_ = has_unit_; }
    void advert_show_interstitial() override;
    /// There is one size.
    void advert_add_banner(const std::string& unit, int size_type) override;
    void advert_move_banner(int x, int y) override;

private:
    void step_interstitial(world& game);
    void draw_banner(world& game) const;

    host& host_;
    sprite_id banner_picture_, interstitial_picture_;

    std::optional<point> banner_;
    bool has_unit_ = false, loaded_ = false;
    int interstitial_steps_left_ = 0;
};

}  // namespace engine
