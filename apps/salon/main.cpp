#include <cstdio>

// Placeholder until the engine's main loop lands.
int main() {
    std::puts("salon: nothing to run yet");
    return 0;
}
