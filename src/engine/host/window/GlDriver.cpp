#include "engine/host/window/GlDriver.h"

#include <dlfcn.h>
#include <limits.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace Engine {

namespace {

/// The proprietary driver brings its own vendor library, and the usual one would go unused.
bool HasOwnVendor() {
    std::error_code error;
    return std::filesystem::exists("/sys/module/nvidia", error);
}

/// Where the usual vendor looks for its driver, unless the user has said where.
std::filesystem::path DriverFolder(void* vendor) {
    if (const char* paths = std::getenv("LIBGL_DRIVERS_PATH"); paths && *paths) {
        const std::string_view list = paths;
        return list.substr(0, list.find(':'));
    }
    char folder[PATH_MAX] = "";
    if (dlinfo(vendor, RTLD_DI_ORIGIN, folder) != 0)
        return {};
    return std::filesystem::path(folder) / "dri";
}

void LoadGlDriver() {
    // With the flags that the loaders themselves pass, so that theirs finds the work done.
    const char* library = std::getenv("SDL_VIDEO_GL_DRIVER");
    dlopen(library && *library ? library : "libGL.so.1", RTLD_NOW | RTLD_LOCAL);
    if (HasOwnVendor())
        return;
    void* vendor = dlopen("libGLX_mesa.so.0", RTLD_LAZY);
    if (!vendor)
        return;
    // The vendor's drivers for every card, and for none (drawing in software), are one file under several names.
    if (const std::filesystem::path folder = DriverFolder(vendor); !folder.empty())
        dlopen((folder / "swrast_dri.so").c_str(), RTLD_NOW | RTLD_GLOBAL);
}

} // namespace

std::future<void> StartLoadingGlDriver() {
    return std::async(std::launch::async, LoadGlDriver);
}

} // namespace Engine
