#include <cstdio>
#include <cstring>

// Placeholder until the engine's frame loop and window land.
int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("blockbout %s\n", BLOCKBOUT_VERSION);
            return 0;
        }
    }
    std::printf("blockbout %s\n", BLOCKBOUT_VERSION);
    return 0;
}
