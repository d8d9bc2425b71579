#include <cstdio>

int main()
{
    std::printf("vuro-online %s\n", VURO_VERSION);
    return 0;
}
