/*
 * Reads a held number first, otherwise a truth value as 1 or 0.
 */
#include "framework/formulas/ValueProvider.h"

namespace Drune {

double ValueProvider::GetNumber() const {
    if (m_NumberVal)
        return m_NumberVal->GetNumber();
    return m_BoolVal && m_BoolVal->GetResult() ? 1.0 : 0.0;
}

// Only numbers above zero are true: -1 and NaN are false.
bool ValueProvider::GetResult() const {
    return GetNumber() > 0.0;
}

void ValueProvider::Hold(LogicNode truth, NumberNode number) {
    m_BoolVal = std::move(truth);
    m_NumberVal = std::move(number);
}

} // namespace Drune
