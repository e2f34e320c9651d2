/*
 * Answers the engine's questions about the device from SDL and the operating system. The
 * constructor settles the data folder and the random seed once, and later calls return those same
 * values. The clock, time zone, language and network are instead asked for anew at each call, so
 * changes made while the game runs are seen.
 */
#include "engine/host/window/SystemHost.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/host/LogText.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/random.h>

#include <chrono>
#include <ctime>

namespace Engine {

namespace {

template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

// `getrandom` may give fewer bytes than asked for, so the span shrinks until it is empty: if 5 of
// 8 arrive, the next call asks for 3. An interrupted call returns -1, which counts as 0 bytes and
// is tried again.
void FillFromSystem(std::span<std::byte> bytes) {
    while (!bytes.empty()) {
        const ssize_t count = getrandom(bytes.data(), bytes.size(), 0);
        if (count < 0 && errno != EINTR)
            throw std::system_error(errno, std::generic_category(), "the system gives no random numbers");
        bytes = bytes.subspan(std::size_t(std::max<ssize_t>(count, 0)));
    }
}

// An interface may have no address at all, so the pointer is tested before its family is read.
bool LeadsOutside(const ifaddrs& network) {
    const bool hasAddress =
        network.ifa_addr && (network.ifa_addr->sa_family == AF_INET || network.ifa_addr->sa_family == AF_INET6);
    return hasAddress && (network.ifa_flags & IFF_RUNNING) && !(network.ifa_flags & IFF_LOOPBACK);
}

} // namespace

SystemHost::SystemHost(std::filesystem::path contentFolder, const std::string& dataFolderName)
    : _contentFolder(std::move(contentFolder)) {
    _dataFolder = ChooseDataFolder(dataFolderName);
    FillFromSystem(std::as_writable_bytes(std::span(&_seed, 1)));
}

std::filesystem::path SystemHost::ChooseDataFolder(const std::string& name) {
    if (const SdlOwned<char> folder{SDL_GetPrefPath("", name.c_str()), SDL_free})
        return folder.get();
    Log::Warning("There is no folder for saved games, so progress will not be kept: {}", SDL_GetError());
    return _standInFolder.emplace().Path();
}

std::int64_t SystemHost::UtcMilliseconds() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemHost::UtcOffsetMinutes() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // `tm_gmtoff` is in seconds east of UTC, with summer time included: 19800 becomes 330 minutes.
    // Zero stands in when the local time cannot be had.
    return localtime_r(&now, &local) ? int(local.tm_gmtoff / 60) : 0;
}

std::string SystemHost::Language() const {
    const SdlOwned<SDL_Locale> locale(SDL_GetPreferredLocales(), SDL_free);
    if (!locale || !locale->language)
        return "EN";
    const std::string language = ToUpper(locale->language);
    if (language != "ZH")
        return language;
    // Chinese alone is split by country, to choose between traditional and simplified script.
    // Without a country it is `ZH-CN`.
    const std::string_view country = locale->country ? locale->country : "";
    return country == "TW" || country == "HK" || country == "MO" ? "ZH-TW" : "ZH-CN";
}

/// As on a phone, this says that a network is up; nothing is sent to find out more.
bool SystemHost::IsInternetReachable() const {
    ifaddrs* networks = nullptr;
    if (getifaddrs(&networks) != 0)
        return false;
    bool isReachable = false;
    for (const ifaddrs* network = networks; network; network = network->ifa_next)
        isReachable = isReachable || LeadsOutside(*network);
    // The list is freed as a whole from its head, which is why the loop walks with a pointer of
    // its own.
    freeifaddrs(networks);
    return isReachable;
}

void SystemHost::FillWithEntropy(std::span<std::uint8_t> bytes) {
    FillFromSystem(std::as_writable_bytes(bytes));
}

void SystemHost::WriteLog(LogLevel level, std::string_view line) {
    std::fprintf(stderr, "%s\n", LogText(level, line).c_str());
}

} // namespace Engine
