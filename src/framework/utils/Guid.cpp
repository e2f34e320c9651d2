#include "framework/utils/Guid.h"

#include "engine/core/Host.h"

namespace Drune {

std::string NewGuid() {
    std::array<std::uint8_t, 16> bytes{};
    Engine::Host::Current().FillWithEntropy(bytes);
    // The version and variant bits that mark it as random.
    bytes[6] = (bytes[6] & 0x0F) | 0x40;
    bytes[8] = (bytes[8] & 0x3F) | 0x80;
    std::string text = fmt::format("{:02x}", fmt::join(bytes, ""));
    for (std::size_t hyphen : {8, 13, 18, 23})
        text.insert(hyphen, 1, '-');
    return text;
}

} // namespace Drune
