/* Preloaded into a program that draws with SDL: notes when its SDL calls on the way to the first frame return, in
 * milliseconds since FIRST_FRAME_START (CLOCK_MONOTONIC nanoseconds, set by the launcher just before it starts the
 * program), and ends the program as its first buffer swap returns. The lines go to standard error. */
#define _GNU_SOURCE
#include <dirent.h>
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

static double SinceStart(void) {
    static int64_t start = -1;
    if (start < 0) {
        const char* text = getenv("FIRST_FRAME_START");
        start = text ? strtoll(text, NULL, 10) : 0;
    }
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (double)((int64_t)now.tv_sec * 1000000000 + now.tv_nsec - start) / 1e6;
}

static void Note(const char* what, double began) {
    fprintf(stderr, "first-frame %-22s %8.1f %8.1f\n", what, began, SinceStart());
}

#define NEXT(name) ((name##_t)dlsym(RTLD_NEXT, #name))

typedef int (*SDL_Init_t)(uint32_t);
int SDL_Init(uint32_t flags) {
    const double began = SinceStart();
    const int result = NEXT(SDL_Init)(flags);
    Note("SDL_Init", began);
    return result;
}

typedef int (*SDL_InitSubSystem_t)(uint32_t);
int SDL_InitSubSystem(uint32_t flags) {
    const double began = SinceStart();
    const int result = NEXT(SDL_InitSubSystem)(flags);
    char what[40];
    snprintf(what, sizeof what, "SDL_InitSubSystem:%x", flags);
    Note(what, began);
    return result;
}

typedef void* (*SDL_CreateWindow_t)(const char*, int, int, int, int, uint32_t);
void* SDL_CreateWindow(const char* title, int x, int y, int w, int h, uint32_t flags) {
    const double began = SinceStart();
    void* result = NEXT(SDL_CreateWindow)(title, x, y, w, h, flags);
    Note("SDL_CreateWindow", began);
    return result;
}

typedef void* (*SDL_GL_CreateContext_t)(void*);
void* SDL_GL_CreateContext(void* window) {
    const double began = SinceStart();
    void* result = NEXT(SDL_GL_CreateContext)(window);
    Note("SDL_GL_CreateContext", began);
    return result;
}

typedef int (*SDL_GL_SetSwapInterval_t)(int);
int SDL_GL_SetSwapInterval(int interval) {
    const double began = SinceStart();
    const int result = NEXT(SDL_GL_SetSwapInterval)(interval);
    Note("SDL_GL_SetSwapInterval", began);
    return result;
}

/* With FIRST_FRAME_THREADS set, the processor time that each thread has taken so far. */
static void NoteThreads(void) {
    if (!getenv("FIRST_FRAME_THREADS"))
        return;
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    fprintf(stderr, "first-frame threads:all 0 %.1f\n",
            (double)(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                (double)(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3);
    DIR* tasks = opendir("/proc/self/task");
    for (struct dirent* task; tasks && (task = readdir(tasks));) {
        if (task->d_name[0] == '.')
            continue;
        char path[300], name[64] = "";
        unsigned long long nanoseconds = 0;
        snprintf(path, sizeof path, "/proc/self/task/%s/comm", task->d_name);
        FILE* file = fopen(path, "r");
        if (!file)
            continue;
        if (fgets(name, sizeof name, file))
            name[strcspn(name, "\n")] = 0;
        fclose(file);
        snprintf(path, sizeof path, "/proc/self/task/%s/schedstat", task->d_name);
        if ((file = fopen(path, "r"))) {
            if (fscanf(file, "%llu", &nanoseconds) != 1)
                nanoseconds = 0;
            fclose(file);
        }
        fprintf(stderr, "first-frame thread:%s:%s 0 %.1f\n", task->d_name, name, (double)nanoseconds / 1e6);
    }
    if (tasks)
        closedir(tasks);
}

/* With FIRST_FRAME_PICTURE set to a file's name, the first frame goes there as a PAM picture, bottom row first. */
static void SavePicture(void* window) {
    const char* name = getenv("FIRST_FRAME_PICTURE");
    if (!name)
        return;
    typedef void (*SDL_GL_GetDrawableSize_t)(void*, int*, int*);
    typedef void (*glReadPixels_t)(int, int, int, int, unsigned, unsigned, void*);
    int width = 0, height = 0;
    NEXT(SDL_GL_GetDrawableSize)(window, &width, &height);
    unsigned char* pixels = malloc((size_t)width * (size_t)height * 4);
    ((glReadPixels_t)dlsym(RTLD_DEFAULT, "glReadPixels"))(0, 0, width, height, 0x1908 /* RGBA */, 0x1401 /* bytes */,
                                                          pixels);
    FILE* file = fopen(name, "wb");
    if (file) {
        fprintf(file, "P7\nWIDTH %d\nHEIGHT %d\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n", width, height);
        fwrite(pixels, 4, (size_t)width * (size_t)height, file);
        fclose(file);
    }
    free(pixels);
}

/* With FIRST_FRAME_SWAPS set to a number, the program runs on to that many swaps instead, and the last half of them are
 * summed up: how long a swap took, and how long the frame between the returns of two swaps took, less what the program
 * slept in between. */
static double SleptSinceLastSwap = 0.0;

static int IsMainThread(void) {
    return syscall(SYS_gettid) == getpid();
}

typedef int (*clock_nanosleep_t)(clockid_t, int, const struct timespec*, struct timespec*);
int clock_nanosleep(clockid_t clock, int flags, const struct timespec* time, struct timespec* left) {
    const double began = SinceStart();
    const int result = NEXT(clock_nanosleep)(clock, flags, time, left);
    if (IsMainThread())
        SleptSinceLastSwap += SinceStart() - began;
    return result;
}

typedef int (*nanosleep_t)(const struct timespec*, struct timespec*);
int nanosleep(const struct timespec* time, struct timespec* left) {
    const double began = SinceStart();
    const int result = NEXT(nanosleep)(time, left);
    if (IsMainThread())
        SleptSinceLastSwap += SinceStart() - began;
    return result;
}

typedef void (*SDL_GL_SwapWindow_t)(void*);
void SDL_GL_SwapWindow(void* window) {
    static int count = 0;
    static double lastReturn = 0.0, swapping = 0.0, working = 0.0, longestWork = 0.0;
    const char* swaps = getenv("FIRST_FRAME_SWAPS");
    const int last = swaps ? atoi(swaps) : 1;
    const double began = SinceStart();
    if (count == 0)
        SavePicture(window);
    NEXT(SDL_GL_SwapWindow)(window);
    const double returned = SinceStart();
    if (++count == 1)
        Note("SDL_GL_SwapWindow", began);
    if (count > last / 2 && count > 1) {
        const double work = returned - lastReturn - SleptSinceLastSwap;
        swapping += returned - began;
        working += work;
        longestWork = work > longestWork ? work : longestWork;
    }
    lastReturn = returned;
    SleptSinceLastSwap = 0.0;
    if (count < last)
        return;
    if (last > 1)
        fprintf(stderr, "first-frame frames:%d swap %.2f ms, frame %.2f ms, longest %.2f ms\n", last - last / 2,
                swapping / (last - last / 2), working / (last - last / 2), longestWork);
    NoteThreads();
    fflush(stderr);
    _exit(0);
}
