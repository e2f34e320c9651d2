#pragma once

#include "engine/core/Record.h"
#include "framework/formulas/ExpressionContext.h"

namespace Drune {
using namespace Engine;

/// A context whose variables are authored, and stored, as texts.
class DruneExpressionContext : public ExpressionContext {
public:
    OrderedMap<std::string, std::string> _contextVars;

    /// Turns every text into a variable; one that is neither a truth value nor a number is logged and left out.
    void Initialize();
    void SetVariable(const std::string& name, bool value);
    void SetVariable(const std::string& name, double value);

    void Transfer(Record& record) { record.Value(_contextVars); }
};

} // namespace Drune
