/*
 * Keeps the pointer to the current host, which constructing a host sets.
 */
#include "engine/core/Host.h"

namespace Engine {
namespace {
Host* currentHost = nullptr;
}

Host& Host::Current() {
    if (!currentHost)
        throw std::logic_error("The engine was used without a host.");
    return *currentHost;
}

bool Host::Exists() {
    return currentHost != nullptr;
}

Host::Host() {
    currentHost = this;
}

Host::~Host() {
    // A host made later may have taken over, and must stay current.
    if (currentHost == this)
        currentHost = nullptr;
}

} // namespace Engine
