/*
 * Makes private folders, and replaces files by writing a draft beside them and renaming it.
 */
#include "server/data_folder.h"

#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace server {

namespace fs = std::filesystem;

void make_data_folder(const fs::path& folder) {
    // A folder that was already there keeps its permissions.
    if (fs::create_directories(folder)) fs::permissions(folder, fs::perms::owner_all);
}

void write_private_file(const fs::path& file, std::string_view content) {
    const fs::path draft = file.string() + ".new";
    const int out = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    const bool written =
        out >= 0 && ::write(out, content.data(), content.size()) == std::ssize(content) && ::fsync(out) == 0;
    // Closing may change errno, so it is kept first.
    const int error = errno;
    if (out >= 0) ::close(out);
    if (!written) throw std::system_error(error, std::generic_category(), "cannot write " + file.string());
    // Only a draft that is complete and synced gets this far.
    fs::rename(draft, file);
}

}  // namespace server
