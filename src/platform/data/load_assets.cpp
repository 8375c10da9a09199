/*
 * Fills one set of assets in order of dependence: rooms name sprites and are checked against what
 * is already loaded, so they come last.
 */
#include "platform/data/load_assets.h"

#include <malloc.h>

#include "platform/data/data_error.h"
#include "platform/data/room_loader.h"
#include "platform/data/sound_loader.h"
#include "platform/data/sprite_loader.h"

namespace engine {

namespace fs = std::filesystem;

assets load_assets(const fs::path& data, const fs::path& rendered_sounds, const catalogue& kinds) {
    assets loaded;
    load_sprites(data / "sprites", loaded);
    load_sounds(rendered_sounds, data / "music" / "numbers.toml", loaded);
    load_rooms(data, loaded, kinds);
    // The first entry of the order list sets the first room, so an empty list leaves nothing to
    // find.
    if (!loaded.rooms.find(loaded.first_room))
        throw data_error((data / "rooms/order.toml").string(), 0, "no room is listed");
#ifdef __GLIBC__
    malloc_trim(0);  // the parsed files and the parts took more memory than all that is kept
#endif
    return loaded;
}

assets load_assets(const catalogue& kinds) {
    // A program at /opt/game/bin/run has /opt/game as its home.
    const fs::path home = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    return load_assets(fs::weakly_canonical(home / "data"), home / "sounds", kinds);
}

}  // namespace engine
