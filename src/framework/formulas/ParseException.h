#pragma once

#include <stdexcept>

namespace Drune {

/// A syntax error in a formula.
class ParseException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Drune
