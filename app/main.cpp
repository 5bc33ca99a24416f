/*
 * Parses the arguments, starts one GameRunner and returns the result of its run as the exit code.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameRunner.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const app::ParseResult parsed = app::ParseCommandLine(arguments);
    // Without options there is nothing to run; a message with code 0 is ordinary output, so it
    // goes to stdout.
    if (!parsed.options) {
        std::fprintf(parsed.exitCode == 0 ? stdout : stderr, "%s\n", parsed.message.c_str());
        return parsed.exitCode;
    }
    app::GameRunner runner(*parsed.options);
    std::string error;
    if (!runner.Start(error)) {
        std::fprintf(stderr, "blockbout: %s\n", error.c_str());
        return 2;
    }
    return runner.Run();
}
