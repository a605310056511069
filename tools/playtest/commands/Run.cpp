/*
 * Plays a script from a file or standard input, then records the frame count and a hash of the end
 * state.
 */
#include <fstream>
#include <iostream>
#include <sstream>

#include "playtest/Command.h"
#include "playtest/Driver.h"
#include "playtest/Script.h"

namespace scrap {
namespace {

std::string ReadScript(const std::string& name) {
    std::ifstream file(name);
    // A directory can open as a stream without an error, so it is ruled out by itself; standard
    // input needs neither test.
    if (name != "-" && (!file || std::filesystem::is_directory(name))) throw DataError("cannot read " + name);
    std::ostringstream text;
    text << (name == "-" ? std::cin.rdbuf() : file.rdbuf());
    return text.str();
}

void Run(Driver& driver, const Command::Values& values, Json& figures) {
    const std::string& name = values.at("file");
    driver.RunScript(ReadScript(name), name);
    driver.Start();
    figures["frames"] = driver.Frames();
    figures["state_hash"] = Driver::StateHash();
}

const Command run{"run", "Plays a script", {{"file", "The script, or - for standard input", "-"}}, Run};

}  // namespace
}  // namespace scrap
