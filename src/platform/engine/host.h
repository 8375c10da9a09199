#pragma once

#include <string>

#include "platform/engine/files.h"
#include "platform/engine/geometry.h"

namespace engine {

/// Every desktop system counts as `windows`.
enum class operating_system { windows, android, ios };

/// What a game needs of the machine that it runs on.
class host {
public:
    explicit host(std::string user_folder) : files(std::move(user_folder)) {}
    virtual ~host() = default;

    file_store files;
    operating_system system = operating_system::windows;
    extent display{1280, 720};

    /// Opens it in the web browser. Anything but an https address is refused.
    bool open_address(const std::string& address) { return address.starts_with("https://") && browse(address); }
    virtual void debug_line(const std::string& line) = 0;

private:
    virtual bool browse(const std::string& address) = 0;
};

}  // namespace engine
