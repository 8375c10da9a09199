#pragma once

#include "enemies/protocols/enemyparent.h"

namespace game {

/// The base of every boss. It stands still and immune until the arena door wakes it, reels after each hit, and brings
/// the prize when it falls. No boss sleeps outside the view, where the door could not reach it.
class bossparent : public facing_enemy {
public:
    explicit bossparent(landing waiting);

    void start_fight() { wakes.set(1); }
    bool hurt() const { return ready == bout::hurt; }

    /// Takes one hit.
    void killed() override;
    void stompedon() override;

protected:
    enum class bout { fighting, hurt };
    bout ready = bout::fighting;

    /// After a hit that it survives.
    virtual void wounded() {}
    /// After the last hit: it leaves its corpse and calls back what it has thrown.
    virtual void dying() {}
    /// The fight is won.
    void defeated() const;

    /// For `wake`: from now on it can be hit.
    void fight();
    /// For `wounded`: it stops, and can be neither hit nor stomped.
    void reel(sprite_id picture, double frames_per_step);

    /// That picture tumbles off the screen, facing as the boss did.
    instance& leave_corpse(sprite_id picture) const;
    /// Turns every instance of that kind to smoke.
    void dispel(kind_id projectile) const;

private:
    landing fighting_stomp_;
};

}  // namespace game
