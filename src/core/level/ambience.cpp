// What a room is filled with: harm, water, weather and a moving background.

#include "core/protocols/plain_hazard.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"
#include "names/sprites/core/masks.h"
#include "names/sprites/core/travel.h"

namespace game {

namespace {

/// Lies over thorns and the like. The shoe can walk on it.
class hurtsolid final : public plain_hazard {
    static constexpr int safe_height = 11;  // pixels from the rider's top down to its own

    void hurt(tovan& hero) override {
        if (shared().dunmo != mount::shoe || hero.y > y - safe_height) hero.takehit();
    }
};

/// Floods the room, as far up as the player can get.
class fillwater final : public actor {
    void create() override {
        const sprite_info& drop = sprite_data(sprite());
        move_to(0, tovan::highest_y);
        xscale = 1.0 * room().size.width / drop.width;
        yscale = 1.0 * (room().size.height - tovan::highest_y) / drop.height;
    }
};

class stormmaker final : public actor {
    static constexpr int drops_per_step = 2;
    static constexpr int windward_margin = 480;  // pixels; the rain slants in from beyond the view
    // Steps until the next flash: the least, and how many more it may be.
    static constexpr int first_flash = 100, first_flash_spread = 60, next_flash = 130, next_flash_spread = 120;

    timer lightning{this, &stormmaker::strike};
    timer rain_sound{this, &stormmaker::start_rain_sound};

    void create() override {
        lightning.set(first_flash + random().below(first_flash_spread));
        rain_sound.set(2);
    }

    void start_rain_sound() { play(snd_rain, {.loop = true, .priority = 1}); }
    void room_end() override { stop(snd_rain); }

    void strike() {
        spawn(kind::lightningsheet, 0, 0);
        play(snd_thunder);
        lightning.set(next_flash + random().below(next_flash_spread));
    }

    void step() override {
        for (int drop = 0; drop < drops_per_step; ++drop) {
            spawn(kind::rain, view().x + random().below(view().width + windward_margin), view().y - 8);
        }
    }
};

class bganimator final : public actor {
public:
    std::vector<int> anibg{-1};  ///< numbers of data/backgrounds.toml; any other shows no background

private:
    static constexpr int steps_per_picture = 7;

    std::size_t numb = 0;
    timer next_picture{this, &bganimator::show_next};

    void create() override { next_picture.set(1); }

    void show_next() {
        if (anibg.empty()) return;
        const auto& numbered = here().content().numbered_backgrounds;
        const auto found = numbered.find(anibg[numb]);
        view().background = found == numbered.end() ? sprite_id{} : found->second;
        numb = (numb + 1) % anibg.size();
        next_picture.set(steps_per_picture);
    }
};

}  // namespace

void add_ambience(catalogue& kinds) {
    kinds.add<hurtsolid>(kind::hurtsolid).sprite(spr_cellmask).invisible();
    kinds.add<fillwater>(kind::fillwater).sprite(spr_fillwater).depth(-20).counts_as(kind::swim);
    kinds.add<stormmaker>(kind::stormmaker);
    kinds.add<bganimator>(kind::bganimator).setting("anibg", &bganimator::anibg);
}

}  // namespace game
