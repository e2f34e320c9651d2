#pragma once

#include "engine/core/EnumNames.h"

namespace Publisher {

/// How the stand-in answers a request. `Late` succeeds after a long wait; `Ask` leaves it to the player, in a dialog.
enum class Answer { Ok, Fail, Late, Never, Ask };
ENUM_NAMES(Answer, Ok, Fail, Late, Never, Ask)

/// The stand-in's answers, for tests and tools to set at any time.
struct Answers {
    /// In real time. A prompt advert or purchase takes one frame; a prompt start takes none.
    static constexpr float LateSeconds = 8.f;

    static inline Answer Start = Answer::Ok;
    static inline Answer Advert = Answer::Ask;
    static inline Answer Purchase = Answer::Ask;
};

} // namespace Publisher
