/*
 * Turns the text of a number field into a value in three steps: the text is cut into tokens, a
 * precedence-climbing parser builds a tree of nodes that own their operands, and the tree is
 * checked and computed. A syntax error inside the tree shows up as a null operand, which the
 * nodes' validity checks find, so the check must come before evaluation. The validator runs this
 * whole path on each call and keeps nothing in between: a plain number is acceptable as it stands,
 * and an expression is rewritten as its value by `fixup`.
 */
#include "desktop/widgets/expression.h"

#include <QLocale>
#include <QTextStream>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace {

constexpr double pi = std::numbers::pi;

struct LumExprToken {
    // The order matters: the parser's table of binding powers is indexed by these values, so a
    // kind added or moved here needs the same change there.
    enum Kind {
        End = 0,
        Number,
        Identifier,
        Plus,
        Minus,
        Times,
        Divide,
        Power,
        Separator,
        LeftParen,
        RightParen,
    };

    Kind kind = End;
    // Set for a Number; `text` is set for an Identifier, in lower case.
    double value = 0;
    QString text;
};

/// Separates the arguments of a function call. Neither "," nor "." can, since both start numbers.
constexpr QChar argumentSeparator = u';';

using Node = std::unique_ptr<LumExpr>;

class LumNumberExpr : public LumExpr {
public:
    explicit LumNumberExpr(double value) : value_(value) {}
    bool isValid() const override { return true; }
    double evaluate() const override { return value_; }
    bool isNumber() const override { return true; }

private:
    double value_;
};

class LumMinusExpr : public LumExpr {
public:
    explicit LumMinusExpr(Node operand) : operand_(std::move(operand)) {}
    // The operand is null where the parser found none, as after the sign in "2*-". `evaluate` does
    // not test for that and relies on this check having passed.
    bool isValid() const override { return operand_ && operand_->isValid(); }
    double evaluate() const override { return -operand_->evaluate(); }
    // Lets "-5", which parses as a minus over a number, still count as a plain number.
    bool isNumber() const override { return operand_ && operand_->isNumber(); }

private:
    Node operand_;
};

class LumBinOpExpr : public LumExpr {
public:
    LumBinOpExpr(LumExprToken::Kind op, Node left, Node right)
        : op_(op), left_(std::move(left)), right_(std::move(right))
    {
    }
    bool isValid() const override { return left_ && right_ && left_->isValid() && right_->isValid(); }
    double evaluate() const override
    {
        const double a = left_->evaluate();
        const double b = right_->evaluate();
        switch (op_) {
        case LumExprToken::Plus:
            return a + b;
        case LumExprToken::Minus:
            return a - b;
        case LumExprToken::Times:
            return a * b;
        case LumExprToken::Divide:
            return a / b;
        // Power is the one operator left, since the parser builds this node just for kinds with a
        // positive binding power.
        default:
            return std::pow(a, b);
        }
    }
    bool isNumber() const override { return false; }

private:
    LumExprToken::Kind op_;
    Node left_;
    Node right_;
};

class LumIdentifierExpr : public LumExpr {
public:
    explicit LumIdentifierExpr(QString name) : name_(std::move(name)) {}
    // Any other name parses but makes the whole tree invalid here.
    bool isValid() const override { return name_ == u"pi" || name_ == u"e"; }
    double evaluate() const override
    {
        if (name_ == u"pi")
            return pi;
        if (name_ == u"e")
            return std::numbers::e;
        return 0;
    }
    bool isNumber() const override { return false; }

private:
    QString name_;
};

struct LumFunction {
    const char16_t* name;
    // The exact number of arguments that a call must have; with one, `value` gets 0 as its unused
    // y.
    int arguments;
    double (*value)(double x, double y);
};

// The trigonometric entries convert between degrees and radians: sin(30) computes the sine of 30 /
// 180 * pi and gives 0.5, and asin(0.5) gives 30 again.
const LumFunction functions[] = {
    {u"sin", 1, [](double x, double) { return std::sin(x / 180 * pi); }},
    {u"asin", 1, [](double x, double) { return std::asin(x) * 180 / pi; }},
    {u"cos", 1, [](double x, double) { return std::cos(x / 180 * pi); }},
    {u"acos", 1, [](double x, double) { return std::acos(x) * 180 / pi; }},
    {u"tan", 1, [](double x, double) { return std::tan(x / 180 * pi); }},
    {u"atan", 1, [](double x, double) { return std::atan(x) * 180 / pi; }},
    {u"abs", 1, [](double x, double) { return x >= 0 ? x : -x; }},
    {u"pow", 2, [](double x, double y) { return std::pow(x, y); }},
    {u"log", 1, [](double x, double) { return std::log10(x); }},
    {u"ln", 1, [](double x, double) { return std::log(x); }},
    {u"exp", 1, [](double x, double) { return std::exp(x); }},
    {u"sqrt", 1, [](double x, double) { return std::sqrt(x); }},
};

class LumFunctionExpr : public LumExpr {
public:
    LumFunctionExpr(QString name, std::vector<Node> arguments)
        : name_(std::move(name)), arguments_(std::move(arguments))
    {
    }
    bool isValid() const override
    {
        for (const Node& argument : arguments_)
            if (!argument || !argument->isValid())
                return false;
        return function() != nullptr;
    }
    double evaluate() const override
    {
        const LumFunction* f = function();
        if (!f)
            return 0;
        // A function was found, so the argument count matches its entry and both indexes are in
        // range.
        const double x = arguments_[0]->evaluate();
        const double y = f->arguments > 1 ? arguments_[1]->evaluate() : 0;
        return f->value(x, y);
    }
    bool isNumber() const override { return false; }

private:
    const LumFunction* function() const
    {
        // Name and count must both match, so "pow(2)" finds no function and is invalid.
        for (const LumFunction& f : functions)
            if (name_ == f.name && int(arguments_.size()) == f.arguments)
                return &f;
        return nullptr;
    }

    QString name_;
    std::vector<Node> arguments_;
};

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool tokenize(const QString& text, std::vector<LumExprToken>& tokens)
{
    QString source = text;
    // The stream takes a pointer to a modifiable string, hence the copy. It is there for reading
    // numbers in the user's locale; other characters are looked up in `source`, and each branch
    // must move the stream past what it used, or the loop would not end.
    QTextStream stream(&source, QIODevice::ReadOnly);
    stream.setLocale(QLocale());
    while (!stream.atEnd()) {
        const qint64 position = stream.pos();
        const QChar c = source.at(position);
        auto single = [&](LumExprToken::Kind kind) {
            stream.seek(position + 1);
            tokens.push_back({kind});
        };
        if (c == u' ' || c == u'\n' || c == u'\r')
            stream.seek(position + 1);
        else if (c == u'(')
            single(LumExprToken::LeftParen);
        else if (c == u')')
            single(LumExprToken::RightParen);
        else if (c == u'+')
            single(LumExprToken::Plus);
        else if (c == u'-')
            single(LumExprToken::Minus);
        else if (c == u'/')
            single(LumExprToken::Divide);
        else if (c == u'^')
            single(LumExprToken::Power);
        else if (c == argumentSeparator)
            single(LumExprToken::Separator);
        else if (c == u'*') {
            // Looks one character ahead, so that "2**3" gives a single Power token and not two
            // Times.
            const bool power = position + 1 < source.size() && source.at(position + 1) == u'*';
            stream.seek(position + (power ? 2 : 1));
            tokens.push_back({power ? LumExprToken::Power : LumExprToken::Times});
        } else if ((c.isDigit() && c.unicode() < 128) || c == u'.' || c == u',') {
            double value = 0;
            stream >> value;
            // A lone "." or "," gets this far as the possible start of a number, but is no number
            // by itself.
            if (stream.status() == QTextStream::ReadCorruptData)
                return false;
            tokens.push_back({LumExprToken::Number, value});
        } else if (isAsciiLetter(c)) {
            // A name consists of letters alone, so "sin2" becomes a name followed by a number,
            // which the parser then refuses.
            qint64 end = position;
            while (end < source.size() && isAsciiLetter(source.at(end)))
                ++end;
            tokens.push_back({LumExprToken::Identifier, 0, source.mid(position, end - position).toLower()});
            stream.seek(end);
        } else
            return false;
    }
    return true;
}

class LumExprParser {
public:
    explicit LumExprParser(std::vector<LumExprToken> tokens) : tokens_(std::move(tokens)) {}

    Node parse()
    {
        position_ = 0;
        Node tree = parseExpression(0);
        // The order of the tests counts: leftover tokens, as in "2 3", are refused first, and
        // `evaluate` runs on a complete tree only. A result that is not a number, such as that of
        // sqrt(-1), makes the text invalid too.
        if (peek().kind != LumExprToken::End || !tree || !tree->isValid() || std::isnan(tree->evaluate()))
            return nullptr;
        return tree;
    }

private:
    static int bindingPower(LumExprToken::Kind kind)
    {
        // Indexed by token kind: 4 for plus and minus, 6 for times and divide, 8 for power. The -1
        // of the other kinds lies below any minimum in use, so such a token ends the operand loop.
        static constexpr int powers[11] = {-1, -1, -1, 4, 4, 6, 6, 8, -1, -1, -1};
        return powers[kind];
    }

    // Past the last token this gives the End token, so callers need no bounds check.
    const LumExprToken& peek() const { return position_ < tokens_.size() ? tokens_[position_] : end_; }

    LumExprToken next()
    {
        if (position_ < tokens_.size())
            return tokens_[position_++];
        return end_;
    }

    // Parses operators that bind tighter than `minimumPower`. In "2+3*4" the right side of the
    // plus is parsed with minimum 4; times has 6, so it takes 3*4 first and the sum is 14. An
    // operator of equal power fails the strict comparison and goes back to the caller's loop,
    // which makes "8-3-2" (8-3)-2 = 3 and "2^3^2" 64.
    Node parseExpression(int minimumPower)
    {
        Node left = parsePrimary();
        while (bindingPower(peek().kind) > minimumPower) {
            const LumExprToken op = next();
            Node right = parseExpression(bindingPower(op.kind));
            left = std::make_unique<LumBinOpExpr>(op.kind, std::move(left), std::move(right));
        }
        return left;
    }

    Node parsePrimary()
    {
        const LumExprToken token = next();
        switch (token.kind) {
        case LumExprToken::Number:
            return std::make_unique<LumNumberExpr>(token.value);
        case LumExprToken::Minus:
            // Takes just the next primary, not a whole expression, so "-2^2" is (-2)^2 = 4.
            return std::make_unique<LumMinusExpr>(parsePrimary());
        case LumExprToken::LeftParen: {
            Node inner = parseExpression(0);
            return next().kind == LumExprToken::RightParen ? std::move(inner) : nullptr;
        }
        case LumExprToken::Identifier: {
            if (peek().kind != LumExprToken::LeftParen)
                return std::make_unique<LumIdentifierExpr>(token.text);
            next();
            std::vector<Node> arguments;
            // At least one argument is parsed, so "sin()" fails: the closing parenthesis is taken
            // as the missing operand.
            arguments.push_back(parseExpression(0));
            while (peek().kind == LumExprToken::Separator) {
                next();
                arguments.push_back(parseExpression(0));
            }
            if (next().kind != LumExprToken::RightParen)
                return nullptr;
            return std::make_unique<LumFunctionExpr>(token.text, std::move(arguments));
        }
        default:
            return nullptr;
        }
    }

    std::vector<LumExprToken> tokens_;
    size_t position_ = 0;
    const LumExprToken end_{};
};

} // namespace

LumExprResult LumExpr::evaluateText(const QString& text, double& value)
{
    std::vector<LumExprToken> tokens;
    if (!tokenize(text, tokens))
        return LumExprResult::Invalid;
    const Node tree = LumExprParser(std::move(tokens)).parse();
    if (!tree)
        return LumExprResult::Invalid;
    // Written only after the parse has succeeded, so a failed call leaves the caller's value as it
    // was.
    value = tree->evaluate();
    return tree->isNumber() ? LumExprResult::PlainNumber : LumExprResult::Expression;
}

QValidator::State LumValidator::validate(QString& text, int&) const
{
    double value = 0;
    // Never returns Invalid, which would make the edit refuse the keystroke: an unfinished "2*("
    // has to stay typeable.
    return LumExpr::evaluateText(text, value) == LumExprResult::PlainNumber ? Acceptable : Intermediate;
}

void LumValidator::fixup(QString& text) const
{
    double value = 0;
    // Unreadable text stays as typed. With a decimal comma, "1/3" becomes "0,333333".
    if (LumExpr::evaluateText(text, value) == LumExprResult::Expression)
        text = QString::number(value, 'g', 6).replace(u'.', QLocale().decimalPoint());
}
