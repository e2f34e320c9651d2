/*
 * Builds and evaluates sums, products and powers, merging nested sums and products as they are
 * constructed.
 */
#include "framework/formulas/NumberNodes.h"

#include <cmath>

namespace Drune {
namespace {

// One level is enough, because a nested node of the same operation merged its own operands when it
// was built: (a + b) + c becomes one sum of three inputs.
template <class Operation>
NumberNodes Flattened(const NumberNodes& operands) {
    NumberNodes flat;
    for (const NumberNode& operand : operands)
        if (const auto* nested = dynamic_cast<const Operation*>(operand.get()))
            flat.insert(flat.end(), nested->inputs.begin(), nested->inputs.end());
        else
            flat.push_back(operand);
    return flat;
}

} // namespace

OperationAdd::OperationAdd(const NumberNodes& terms) : inputs(Flattened<OperationAdd>(terms)) {}

double OperationAdd::GetNumber() const {
    double sum = 0.0;
    for (const NumberNode& input : inputs)
        sum += input->GetNumber();
    return sum;
}

OperationProduct::OperationProduct(const NumberNodes& factors) : inputs(Flattened<OperationProduct>(factors)) {}

double OperationProduct::GetNumber() const {
    // Also the result when there are no factors.
    double product = 1.0;
    for (const NumberNode& input : inputs)
        product *= input->GetNumber();
    return product;
}

double OperationPower::GetNumber() const {
    // Fetched first to fix the order of evaluation, base before exponent.
    const double base = value->GetNumber();
    return std::pow(base, power->GetNumber());
}

} // namespace Drune
