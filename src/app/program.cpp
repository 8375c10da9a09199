// The one place that puts the folders together.

#include "app/program.h"

#include "core/families.h"
#include "platform/data/load_assets.h"

#include "names/sprites/flow/adverts.h"

namespace game {

std::unique_ptr<const content> load_content() {
    auto loaded = std::make_unique<content>();
    catalogue& kinds = loaded->kinds;
    TOVAN_FAMILY(add_core_kinds);
    TOVAN_FAMILY(add_level_kinds);
    TOVAN_FAMILY(add_enemies_kinds);
    TOVAN_FAMILY(add_online_kinds);
    TOVAN_FAMILY(add_flow_kinds);
    TOVAN_FAMILY(add_topdown_kinds);
    // Sealed once every family has added its kinds, and before `load_assets`, which is handed the
    // finished catalogue.
    kinds.seal();
    loaded->data = load_assets(kinds);
    return loaded;
}

// Members are built in the order of their declaration: the world comes last, and goes first when
// the run is destroyed. Its context is filled in before `start`, so the first room already finds
// the online and advert services there.
program::run::run(const program& owner, std::uint64_t seed)
    : online(owner.connect_ ? owner.connect_(owner.host_) : std::make_unique<online_service>()),
      adverts(owner.host_, spr_advert_banner, spr_advert_interstitial),
      here(owner.content_.data, owner.content_.kinds, owner.host_, context, seed) {
    context.online = online.get();
    context.adverts = &adverts;
    here.start(*here.content().rooms.find(here.content().first_room));
}

program::program(const content& loaded, host& machine, std::uint64_t seed, online_factory connect)
    : content_(loaded), host_(machine), connect_(std::move(connect)), run_(std::make_unique<run>(*this, seed)) {}

void program::step() {
    run_->adverts.step(here());
    if (!here().wants_restart()) return;

    // Drawn while the old run still exists, since the generator belongs to its world. Below 2 to
    // the power 53 a double holds every whole number exactly, so the cast loses nothing.
    const auto seed = static_cast<std::uint64_t>(here().random().below(0x1p53));
    run_.reset();  // the old connection closes before the new one opens
    run_ = std::make_unique<run>(*this, seed);
}

}  // namespace game
