#pragma once

#include "framework/formulas/ValueProvider.h"

#include <optional>

namespace Drune {

/// A comparison such as "gold >= 100", in its parts.
struct Prerequisite {
    std::string VarName;
    double VarValue = 0.0;
    double CompValue = 0.0;
};

class DruneExpressionExtensions {
public:
    /// Nothing unless the left side is a variable.
    static std::optional<Prerequisite> ParsePrerequisite(const CompareStatement& statement) {
        const auto* variable = dynamic_cast<const ExpressionVariable*>(statement.op1.get());
        if (!variable)
            return std::nullopt;
        return Prerequisite{variable->Name, variable->GetNumber(), statement.op2->GetNumber()};
    }
};

} // namespace Drune
