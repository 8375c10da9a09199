#include "flow/campaign/save_file.h"

#include <cstdint>
#include <cstdlib>

/// A refused save changes nothing, and an accepted one comes back the same after another save.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace game;
    game_state loaded, reloaded;
    const bool accepted = read_save_text({reinterpret_cast<const char*>(data), size}, loaded);
    const std::string saved = save_text(loaded);
    if (accepted && !read_save_text(saved, reloaded)) std::abort();
    if (save_text(reloaded) != saved) std::abort();
    return 0;
}
