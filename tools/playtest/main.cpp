#include <filesystem>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "playtest/script.h"

namespace {
constexpr int cannot_start = 1, bad_input = 2;
}

int main(int count, char** arguments) {
    game::harness_options options;
    std::string script;
    CLI::App command_line{"Plays Tovan from a script, without a window. The commands are in docs/playtest.md."};
    command_line.add_option("--files", options.files, "The folder of the saved games; default: a temporary one");
    command_line.add_option("script", script, "One command a line; default: standard input")->check(CLI::ExistingFile);
    try {
        command_line.parse(count, arguments);
    } catch (const CLI::ParseError& fault) {
        return command_line.exit(fault) == 0 ? 0 : bad_input;
    }

    try {
        std::ifstream file(script);
        if (!script.empty() && !file) throw std::runtime_error("cannot read " + script);
        if (!options.files.empty()) std::filesystem::create_directories(options.files);
        const auto content = game::load_content();
        game::harness game(*content, options);
        playtest::run_script(game, script.empty() ? std::cin : file, std::cout);
    } catch (const std::exception& fault) {
        std::cerr << "playtest: " << fault.what() << '\n';
        return dynamic_cast<const playtest::bad_line*>(&fault) ? bad_input : cannot_start;
    }
}
