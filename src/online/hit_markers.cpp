// A hit is seen only on the machine of the player who takes it. He makes a marker, and its copy tells the other.

#include "core/actor.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"

namespace game {

namespace {

class hit_marker final : public actor {
public:
    explicit hit_marker(int game_state::*counter) : hits(counter) {}

private:
    int game_state::*const hits;
    timer expires{this, &hit_marker::vanish};

    void create() override {
        ++(shared().*hits);
        play(snd_coin);
        expires.set(1);
    }

    void vanish() { destroy(); }
};

}  // namespace

void add_hit_markers(catalogue& kinds) {
    kinds.add<hit_marker>(kind::dano, &game_state::danoa);
    kinds.add<hit_marker>(kind::dane, &game_state::danoe);
}

}  // namespace game
