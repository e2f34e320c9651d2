#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Drune {

/// A node of a formula's tree that gives a number. Infinities and NaN pass through; evaluation never throws for them.
class INumberProvider {
public:
    virtual ~INumberProvider() = default;
    virtual double GetNumber() const = 0;
};

using NumberNode = std::shared_ptr<INumberProvider>;
using NumberNodes = std::vector<NumberNode>;

struct ConstantNumber : INumberProvider {
    explicit ConstantNumber(double value) : constantValue(value) {}
    double GetNumber() const override { return constantValue; }

    double constantValue;
};

struct DelegateNumber : INumberProvider {
    explicit DelegateNumber(std::function<double()> source) : callback(std::move(source)) {}
    double GetNumber() const override { return callback(); }

    std::function<double()> callback;
};

/// A term that is itself a sum contributes its terms.
struct OperationAdd : INumberProvider {
    explicit OperationAdd(const NumberNodes& terms);
    double GetNumber() const override;

    NumberNodes inputs;
};

/// A factor that is itself a product contributes its factors.
struct OperationProduct : INumberProvider {
    explicit OperationProduct(const NumberNodes& factors);
    double GetNumber() const override;

    NumberNodes inputs;
};

struct OperationNegate : INumberProvider {
    explicit OperationNegate(NumberNode operand) : input(std::move(operand)) {}
    double GetNumber() const override { return -input->GetNumber(); }

    NumberNode input;
};

struct OperationReciprocal : INumberProvider {
    explicit OperationReciprocal(NumberNode operand) : input(std::move(operand)) {}
    double GetNumber() const override { return 1.0 / input->GetNumber(); }

    NumberNode input;
};

struct OperationPower : INumberProvider {
    OperationPower(NumberNode base, NumberNode exponent) : value(std::move(base)), power(std::move(exponent)) {}
    double GetNumber() const override;

    NumberNode value;
    NumberNode power;
};

/// Numbers with commas between them. As a number it is its first.
struct ParameterList : INumberProvider {
    ParameterList() = default;
    explicit ParameterList(NumberNode number) : inputs{std::move(number)} {}
    explicit ParameterList(NumberNodes numbers) : inputs(std::move(numbers)) {}
    double GetNumber() const override { return (*this)[0]; }

    bool Exists(int index) const { return index >= 0 && index < std::ssize(inputs); }
    /// 0 for a parameter that is not there.
    double operator[](int index) const { return Exists(index) ? inputs[std::size_t(index)]->GetNumber() : 0.0; }

    NumberNodes inputs;
};

using FormulaFunction = std::function<double(const ParameterList&)>;

struct CustomFunction : INumberProvider {
    CustomFunction(FormulaFunction function, ParameterList parameters)
        : m_Func(std::move(function)), m_Params(std::move(parameters)) {}
    double GetNumber() const override { return m_Func(m_Params); }

    FormulaFunction m_Func;
    ParameterList m_Params;
};

} // namespace Drune
