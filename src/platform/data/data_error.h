#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// A fault in a data file. Its text reads "file:line: message"; a fault of the whole file has line 0 and shows none.
class data_error : public std::runtime_error {
public:
    data_error(const std::string& file, int line, const std::string& message)
        : std::runtime_error(file + (line > 0 ? ":" + std::to_string(line) : "") + ": " + message) {}
};

}  // namespace engine
