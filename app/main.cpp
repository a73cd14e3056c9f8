#include <cstdio>

int main() {
    std::puts("nookfinder " NOOKFINDER_VERSION);
    return 0;
}
