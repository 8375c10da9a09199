// What a room places to have an advert shown.

#include "core/actor.h"
#include "flow/kinds.h"
#include "platform/adverts/advert_service.h"
#include "platform/engine/catalogue.h"

namespace game {

namespace {

class adbanner final : public actor {
    static constexpr int lookup_steps = 5, adding_steps = 20, size_type = 1;

    timer looks_up_unit{this, &adbanner::look_up_unit};
    timer adds{this, &adbanner::add};

    void create() override { looks_up_unit.set(lookup_steps); }

    void look_up_unit() {
        shared().bannerId = context().adverts->configured_units().banner;
        adds.set(adding_steps);
    }

    void add() {
        here().machine().debug_line("Add banner");
        context().adverts->advert_add_banner(shared().bannerId, size_type);
        context().adverts->advert_move_banner(0, 0);
    }
};

/// Loads a full-screen advert early in its room, to be shown when the room is left.
class adinterstitial final : public actor {
    static constexpr int loading_delay = 20;  // steps

    timer loads{this, &adinterstitial::load};

    void room_start() override { loads.set(loading_delay); }
    void room_end() override { context().adverts->advert_show_interstitial(); }

    void load() {
        advert_service& adverts = *context().adverts;
        shared().interId = adverts.configured_units().interstitial;
        adverts.advert_init(shared().interId);
        adverts.advert_load_interstitial();
    }
};

}  // namespace

void add_adverts(catalogue& kinds) {
    kinds.add<adbanner>(kind::adbanner);
    kinds.add<adinterstitial>(kind::adinterstitial);
}

}  // namespace game
