#pragma once

#include <QValidator>

/// What a text of a number field is.
enum class LumExprResult { Expression = 0, PlainNumber = 1, Invalid = 2 };

/// Small arithmetic expressions in number fields: numbers in the system locale, + - * / ^ (or **), parentheses,
/// unary minus, the constants pi and e, and the functions sin, cos, tan, asin, acos, atan (in degrees), abs, pow,
/// log, ln, exp and sqrt. All binary operators are left-associative; unary minus binds tightest.
class LumExpr {
public:
    virtual ~LumExpr() = default;

    /// The tree below is complete and may be evaluated.
    virtual bool isValid() const = 0;
    virtual double evaluate() const = 0;
    /// A number written out as such, so that the text needs no rewriting.
    virtual bool isNumber() const = 0;

    /// On `Invalid` the value is left alone.
    static LumExprResult evaluateText(const QString& text, double& value);
};

/// Accepts plain numbers, lets anything else be typed, and replaces an expression by its value when the edit commits.
class LumValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int& position) const override;
    /// Writes the value with six significant digits and the system locale's decimal point, so that the edit reads it
    /// back.
    void fixup(QString& text) const override;
};
