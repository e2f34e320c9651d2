#include "engine/store/FolderLock.h"

#include "engine/store/StoreDatabase.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Engine {

FolderLock::FolderLock(const std::filesystem::path& folder)
    : _descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (_descriptor < 0)
        throw StoreError(std::strerror(errno));
    // A file system without locks is no reason not to save.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_descriptor);
        throw StoreError("it is locked by another copy of the game");
    }
}

FolderLock::~FolderLock() {
    close(_descriptor);
}

} // namespace Engine
