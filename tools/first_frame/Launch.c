/* Starts a program with a library preloaded (SwapClock), telling it when it was started. */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 3) {
        fprintf(stderr, "usage: launch LIBRARY PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    char start[32];
    snprintf(start, sizeof start, "%lld", (long long)now.tv_sec * 1000000000 + now.tv_nsec);
    setenv("FIRST_FRAME_START", start, 1);
    setenv("LD_PRELOAD", argv[1], 1);
    execvp(argv[2], argv + 2);
    perror(argv[2]);
    return 127;
}
