/*
 * Reads, writes and renames whole files in one folder through POSIX calls. A write fills a
 * temporary file, syncs it and renames it over the target, and failures come back as an empty
 * optional or false.
 */
#include "platform/engine/files.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

namespace engine {

namespace {

// Owns a descriptor number and closes it when it goes out of scope. Copies are forbidden, since
// the second one would close a number that may already belong to another file. A negative number,
// from a failed open, is not closed.
class descriptor {
public:
    explicit descriptor(int number) : number_(number) {}
    descriptor(const descriptor&) = delete;
    descriptor& operator=(const descriptor&) = delete;
    ~descriptor() {
        if (is_open()) ::close(number_);
    }

    bool is_open() const { return number_ >= 0; }
    bool sync() const { return ::fsync(number_) == 0; }

    std::optional<std::string> read_all() const {
        std::string content;
        std::array<char, 4096> chunk{};
        for (;;) {
            const ssize_t got = ::read(number_, chunk.data(), chunk.size());
            if (got == 0) return content;
            if (got > 0) content.append(chunk.data(), got);
            // An interrupted read is tried again; another error discards what was read so far.
            if (got < 0 && errno != EINTR) return std::nullopt;
        }
    }

    bool write_all(std::string_view content) const {
        while (!content.empty()) {
            const ssize_t put = ::write(number_, content.data(), content.size());
            // The system may take only part: if 4096 of 10000 bytes go out, the next round offers
            // the other 5904.
            if (put > 0) content.remove_prefix(put);
            if (put < 0 && errno != EINTR) return false;
        }
        return true;
    }

private:
    int number_;
};

}  // namespace

std::string file_store::path_of(std::string_view name) const { return folder_ + '/' + std::string{name}; }

bool file_store::exists(std::string_view name) const { return ::access(path_of(name).c_str(), F_OK) == 0; }

std::optional<std::string> file_store::read(std::string_view name) const {
    const descriptor file{::open(path_of(name).c_str(), O_RDONLY | O_CLOEXEC)};
    return file.is_open() ? file.read_all() : std::nullopt;
}

bool file_store::write(std::string_view name, std::string_view content) const {
    // `mkstemp` replaces the six X's in place. The file lies beside its target because a rename
    // cannot cross file systems.
    std::string temporary = path_of(name) + ".XXXXXX";
    const descriptor file{::mkstemp(temporary.data())};
    if (!file.is_open()) return false;
    // The sync must precede the rename, or a power cut could leave the new name on incomplete
    // content.
    if (!file.write_all(content) || !file.sync() || std::rename(temporary.c_str(), path_of(name).c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    // The new name is only safe from a power cut once the folder is on disk too; not every file system can say so.
    descriptor{::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)}.sync();
    return true;
}

bool file_store::rename(std::string_view from, std::string_view to) const {
    return std::rename(path_of(from).c_str(), path_of(to).c_str()) == 0;
}

}  // namespace engine
