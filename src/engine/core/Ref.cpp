#include "engine/core/Ref.h"

#include <stdexcept>
#include <vector>

namespace Engine {
namespace {

// Slot 0 stands for "nothing": its generation never matches a default `Life`.
constexpr std::uint32_t NothingGeneration = 1;

struct Slots {
    std::vector<std::uint32_t> Generations{NothingGeneration};
    std::vector<std::uint32_t> Free;
};

/// Never destroyed, since statics may hold a `Ref` until the process ends.
Slots& AllSlots() {
    static Slots& slots = *new Slots;
    return slots;
}

} // namespace

constinit const std::uint32_t* Life::_generations = &NothingGeneration;

Life Life::Begin() {
    Slots& slots = AllSlots();
    if (slots.Free.empty()) {
        slots.Free.push_back(std::uint32_t(slots.Generations.size()));
        slots.Generations.push_back(1);
        _generations = slots.Generations.data();
    }
    Life life;
    life._slot = slots.Free.back();
    life._generation = slots.Generations[life._slot];
    slots.Free.pop_back();
    return life;
}

void Life::End() {
    ++AllSlots().Generations[_slot];
    AllSlots().Free.push_back(_slot);
}

void ThrowDeadReference(bool wasSet) {
    throw std::logic_error(wasSet ? "An object was used after it was destroyed."
                                  : "A reference was used that was never set.");
}

} // namespace Engine
