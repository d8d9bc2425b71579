#include "platform/foundation/UserDefaults.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--config-dir") == 0 && i + 1 < argc) {
            platform::UserDefaults::setStandardDirectory(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: vuro-online [--config-dir <folder>]\n");
            return 2;
        }
    }
    std::printf("vuro-online %s\n", VURO_VERSION);
    return 0;
}
