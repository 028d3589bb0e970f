/*
 * Answers one of four savings questions from the texts typed in the solver's fields and writes out
 * the working behind the answer. Compute reads the texts through a Reader, which keeps the first
 * message and skips the reads after it; with no message left, the problem goes to the Solve
 * function for the sought unknown. That function asks the core solver, turns a failed status into
 * a message, or else sets the answer and adds lines to a Working, whose numbers a Writer formats.
 * Reader and Writer refer to the caller's settings and Working to the problem and the Writer, so
 * those must outlive them. PlainNotation stands apart from this path and rewrites a finished
 * working with the plain spellings of its symbols.
 */
#include "form/solver_form.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/concatenate.h"
#include "core/savings.h"
#include "form/typed_text.h"

namespace form::solver {
namespace {

using core::Concatenate;
using core::Count;
using core::Extended;
using core::Number;
using core::solver::Status;
using core::solver::Timing;

// A quoted text in a message shows at most this many characters, the last an
// ellipsis where it is longer.
constexpr std::size_t kQuotedCharacters = 41;
// The working's r, r^n and i carry this many significant digits: a school
// calculator recomputing from them arrives at the same cent.
constexpr int kSignificantDigits = 12;
// The fixed-point writer's most digits after the separator.
constexpr int kMostDecimals = 18;

std::string_view NameOf(FieldId id) { return FieldOf(id).accessibleName; }

// Puts the field's accessible name before the sentence, so the one message shown says by itself
// which field it is about.
std::string About(FieldId id, std::string_view sentence) {
    return Concatenate({NameOf(id), text::kSolverColon, sentence});
}

// „text“, shortened as a typed text is elsewhere. Control characters become
// blanks first: the message stays one line, and a tab between two digits does
// not make the quoted text read as a number.
std::string Quoted(std::string_view typed) {
    std::string shown(typed);
    for (char& c : shown)
        if (IsControl(static_cast<unsigned char>(c))) c = ' ';
    return Concatenate({text::kSolverQuoteOpen, Shortened(shown, kQuotedCharacters), text::kSolverQuoteClose});
}

// An empty text counts as blank too, since all_of holds on an empty range. The cast matters: where
// char is signed, the bytes of a letter such as „č“ are negative and would pass as blanks without
// it.
bool IsBlank(std::string_view typed) {
    return std::all_of(typed.begin(), typed.end(), [](char c) { return static_cast<unsigned char>(c) <= 0x20; });
}

// Reads the fields in tab order; the first bad one leaves its message and
// stops the rest.
class Reader {
public:
    explicit Reader(const core::FormatSettings& settings) : settings_(settings) {}

    // Gives 0 for a bad text as well as for a typed 0, so the result means something only while
    // Message() is empty. Once a message stands, the text is not looked at, which keeps the first
    // bad field's message.
    Number Amount(FieldId id, std::string_view typed) {
        if (!message_.empty()) return 0;
        if (IsBlank(typed)) {
            message_ = About(id, text::kSolverEmpty);
            return 0;
        }
        // Handlers are tried in order, so the conversion error has to stay ahead of the general
        // one: it quotes the text as not being a number, while any other core exception from
        // reading or storing is reported as beyond the range.
        try {
            return core::StoreNumber(core::StrToFloat(typed, settings_));
        } catch (const core::EConvertError&) {
            message_ = About(id, Concatenate({Quoted(typed), text::kSolverNotANumber}));
        } catch (const core::Exception&) {
            message_ = About(id, text::kSolverBeyondRange);
        }
        return 0;
    }

    Number Tax(std::string_view typed) {
        const Number tax = Amount(FieldId::Tax, typed);
        // Both ends are allowed: 0 and 100 pass, 100.01 does not. Negating the whole range test
        // also refuses a NaN, which would slip through a test for tax < 0 || tax > 100. The check
        // for an empty message keeps an earlier field's message from being overwritten.
        if (message_.empty() && !(tax >= 0 && tax <= 100)) message_ = About(FieldId::Tax, text::kSolverTaxRange);
        return tax;
    }

    Count Periods(std::string_view typed) {
        if (!message_.empty()) return 0;
        if (IsBlank(typed)) {
            message_ = About(FieldId::Count, text::kSolverEmpty);
            return 0;
        }
        Count n = 0;
        try {
            // StrToInt takes no settings, so a count does not depend on the decimal separator.
            // Whatever core exception it throws gives the same message, a number too large for a
            // Count included.
            n = core::StrToInt(typed);
        } catch (const core::Exception&) {
            message_ = About(FieldId::Count, Concatenate({Quoted(typed), text::kSolverNotAWholeNumber}));
            return 0;
        }
        // A count outside the limits is still returned; the message is what makes Compute stop
        // before the solver is asked.
        if (n < core::solver::kMinPeriods || n > core::solver::kMaxPeriods)
            message_ = About(FieldId::Count, text::kSolverCountRange);
        return n;
    }

    // Empty as long as every field read so far was accepted; Compute has to check it before using
    // any value the Reader returned.
    const std::string& Message() const { return message_; }

private:
    const core::FormatSettings& settings_;
    std::string message_;
};

// The message for a status; which field it names depends on the question.
std::string MessageFor(Status status, Sought sought, const core::solver::Problem& problem) {
    // Ok gives an empty text, so the Solve functions can store the result in out.message before
    // they look at the status.
    switch (status) {
        case Status::Ok: return {};
        case Status::PeriodsOutOfRange: return About(FieldId::Count, text::kSolverCountRange);
        case Status::PeriodsPerYearInvalid: return About(FieldId::Period, text::kSolverChoosePeriod);
        case Status::TaxOutOfRange: return About(FieldId::Tax, text::kSolverTaxRange);
        // The result that went beyond the range belongs to the answer field, which differs by
        // question: the goal field for an amount, the rate field for a rate.
        case Status::BeyondRange: return About(AnswerField(sought), text::kSolverResultBeyondRange);
        case Status::GoalReachedByOpening: return About(FieldId::Goal, text::kSolverReachedByOpening);
        case Status::NoDeposits:
            return About(FieldId::Deposit,
                         sought == Sought::Rate ? text::kSolverNoDepositsRate : text::kSolverNoDepositsCount);
        case Status::NegativeDeposits:
            // Where both deposits are negative, the regular one is named. When the deposit itself
            // is sought it was not read from its field, so what was typed there plays no part.
            return About(problem.deposit < 0 ? FieldId::Deposit : FieldId::Opening, text::kSolverNegativeDeposit);
        case Status::NoDepositReaches: return About(FieldId::Deposit, text::kSolverNoDepositReaches);
        case Status::CountNotReached: return About(FieldId::Count, text::kSolverCountNotReached);
        case Status::RateNotReached: return About(FieldId::Rate, text::kSolverRateNotReached);
        case Status::TaxTakesAllInterest: return About(FieldId::Tax, text::kSolverTaxTakesAll);
    }
    return {};
}

// Writing numbers, always with the core's writer and never grouped.
class Writer {
public:
    explicit Writer(const core::FormatSettings& settings) : settings_(settings) {}

    // Amounts and the rate in their fields: two decimals, written from the
    // double's exact value with the extended writer's 17 digits, so that an
    // amount of 10^13 euros and more still shows its cents (the double writer
    // stops at 15 significant digits).
    std::string Cents(Number value) const {
        return core::FloatToStrF(Extended(value), core::TFloatFormat::ffFixed, 5, 2, settings_);
    }

    // A typed value in the working: as many digits as the double holds, the
    // trailing zeros dropped.
    std::string Typed(Number value) const {
        // The double is passed as it is, not as an Extended as in Cents: the extended writer's
        // further digits could show a typed 113,4 with a tail of binary rounding.
        return Trimmed(core::FloatToStrF(value, core::TFloatFormat::ffFixed, 5, 15, settings_));
    }

    // An intermediate value: at least 12 significant digits where the fixed
    // point allows, the trailing zeros dropped.
    std::string Digits(Extended value) const {
        // Written without decimals first, only to count the digits before the separator: 2154.57
        // gives "2155", four digits, which leaves 12 - 4 = 8 decimals.
        const std::string whole = core::FloatToStrF(value, core::TFloatFormat::ffFixed, 5, 0, settings_);
        const std::size_t integerDigits = std::ranges::count_if(whole, [](char c) { return c >= '0' && c <= '9'; });
        int decimals = 0;
        // A value written with an exponent has no fixed-point decimals to choose, so it is
        // returned before its digits are used for that.
        if (whole.find('E') != std::string::npos) return whole;
        if (whole == "0" || whole == "-0" || whole == "1" || whole == "-1") {
            // Below 1 (or rounding to 1), the leading zeros after the separator count too.
            const std::string all = core::FloatToStrF(value, core::TFloatFormat::ffFixed, 5, kMostDecimals, settings_);
            // For 0.0025 the full text is "0,002500000000000000": two zeros after the separator,
            // so 2 + 12 = 14 decimals, trimmed to "0,0025". Where the whole part rounds to 1, the
            // zeros are not counted, because in 1.0025 they follow a significant digit; 12
            // decimals are used there.
            const std::size_t separator = all.find(settings_.decimalSeparator);
            std::size_t zeros = 0;
            if (separator != std::string::npos && (whole == "0" || whole == "-0"))
                for (std::size_t k = separator + settings_.decimalSeparator.size(); k < all.size() && all[k] == '0'; ++k)
                    ++zeros;
            // The cap keeps to the writer's limit. A value of exactly 0 has 18 zeros and would
            // otherwise ask for 30 decimals.
            decimals = std::min<int>(kMostDecimals, static_cast<int>(zeros) + kSignificantDigits);
        } else {
            // From 12 integer digits on no decimals are left, and the lower bound keeps the count
            // from going negative.
            decimals = std::max(0, kSignificantDigits - static_cast<int>(integerDigits));
        }
        return Trimmed(core::FloatToStrF(value, core::TFloatFormat::ffFixed, 5, decimals, settings_));
    }

private:
    // Drops zeros only after a decimal separator, so "500" keeps its own. A text with an exponent
    // is left alone, since its last zeros may belong to the exponent.
    std::string Trimmed(std::string written) const {
        const std::size_t separator = written.find(settings_.decimalSeparator);
        if (separator == std::string::npos || written.find('E') != std::string::npos) return written;
        while (!written.empty() && written.back() == '0') written.pop_back();
        // "500,000" has become "500," by now, and the bare separator goes too. A tiny negative
        // value can end as "-0", which is then written without its sign.
        if (written.size() == separator + settings_.decimalSeparator.size()) written.resize(separator);
        if (written == "-0") written = "0";
        return written;
    }

    const core::FormatSettings& settings_;
};

// A count written in superscript or subscript digits: r⁶⁰, S₆₀.
std::string Script(Count n, bool superscript) {
    // The digits are kept as strings because each of these glyphs takes several bytes in UTF-8 and
    // could not be picked out of one string by its position.
    static constexpr std::array<std::string_view, 10> kSuper = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    static constexpr std::array<std::string_view, 10> kSub = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
    std::string written;
    for (const char digit : core::IntToStr(n)) {
        // The tables hold digits alone, so a minus would give an index outside them; it is left
        // out.
        if (digit == '-') continue;
        written += (superscript ? kSuper : kSub)[digit - '0'];
    }
    return written;
}

// The lines of "Postup výpočtu".
class Working {
public:
    // The problem is kept by reference, not copied: SolveRate writes the rate it found into it
    // after this object is built, and the later lines must show that rate.
    Working(const core::solver::Problem& problem, const Writer& write, std::string_view periodName)
        : p_(problem), w_(write), periodName_(periodName) {}

    void Add(std::string line) { lines_.push_back(std::move(line)); }

    // The convention's formula, the opening deposit's term only where there is one.
    std::string_view FormulaOnly() const {
        // Amount uses the same test before it writes the opening deposit's term, so the formula
        // and the numbers under it have the same terms. A change to one needs the other.
        const bool opening = p_.opening != 0;
        switch (p_.timing) {
            case Timing::End: return opening ? text::kSolverFormulaEndOpening : text::kSolverFormulaEnd;
            case Timing::Start: return opening ? text::kSolverFormulaStartOpening : text::kSolverFormulaStart;
            case Timing::AsWindow: return opening ? text::kSolverFormulaWindowOpening : text::kSolverFormulaWindow;
        }
        return {};
    }

    // The first line: the convention's name and its formula.
    std::string Formula() const {
        switch (p_.timing) {
            case Timing::End: return Concatenate({text::kSolverWorkingEnd, FormulaOnly()});
            case Timing::Start: return Concatenate({text::kSolverWorkingStart, FormulaOnly()});
            case Timing::AsWindow: return Concatenate({text::kSolverWorkingWindow, FormulaOnly()});
        }
        return {};
    }

    // Takes the count as a parameter instead of reading p_.periods, which holds no typed count
    // when the count is what is sought. For 60 periods the note names 61.
    void WindowNote(Count n) {
        if (p_.timing == Timing::AsWindow)
            Add(Concatenate({text::kSolverWorkingWindowNote, core::IntToStr(core::CountAdd(n, 1)),
                             text::kSolverWorkingWindowNoteEnd}));
    }

    // "a = 500 €, P = 0 €, p = 3 %, d = 0 %, m = 1 (rok), n = 4[, S = … €]", the sought value left out.
    void Known(Sought sought, std::optional<Number> goal) {
        std::string line;
        // The separator is written before an item and only when something already stands on the
        // line, so leaving out the sought value, even the first one, leaves no stray separator.
        auto item = [&](std::string_view symbol, std::string value, std::string_view unit) {
            if (!line.empty()) line += text::kSolverListSeparator;
            line += Concatenate({symbol, text::kSolverEquals, value});
            if (!unit.empty()) line += Concatenate({" ", unit});
        };
        if (sought != Sought::Deposit) item("a", w_.Typed(p_.deposit), text::kSolverEuro);
        item("P", w_.Typed(p_.opening), text::kSolverEuro);
        if (sought != Sought::Rate) item("p", w_.Typed(p_.rate), text::kSolverPercent);
        item("d", w_.Typed(p_.tax), text::kSolverPercent);
        item("m", Concatenate({core::IntToStr(p_.periodsPerYear), " (", periodName_, ")"}), {});
        if (sought != Sought::Count) item("n", core::IntToStr(p_.periods), {});
        if (goal) item("S", w_.Typed(*goal), text::kSolverEuro);
        Add(std::move(line));
    }

    // f, i, r, and r^n (and r^(n+1) for the window) where n is known.
    void Terms(const core::solver::Terms& t, std::optional<Count> n) {
        // The right-hand side is the solver's own factor, not one recomputed from the digits
        // shown. A tax of 19 reads as (100 - 19)/100 = 0,81.
        Add(Concatenate({text::kSolverTaxFactor, text::kSolverEquals, "(100", text::kSolverMinus, w_.Typed(p_.tax),
                         ")/100", text::kSolverEquals, w_.Digits(t.taxFactor)}));
        // Rate times tax factor over periods per year times 100: a rate of 3, a factor of 0.81 and
        // 12 periods give 3 × 0.81 / 1200 = 0.002025.
        Add(Concatenate({text::kSolverPeriodRate, text::kSolverEquals, w_.Typed(p_.rate), text::kSolverTimes,
                         w_.Digits(t.taxFactor), text::kSolverOver, text::kSolverOpen,
                         core::IntToStr(p_.periodsPerYear), text::kSolverTimes, "100", text::kSolverClose,
                         text::kSolverEquals, w_.Digits(t.periodRate)}));
        Add(Concatenate({text::kSolverGrowthFactor, text::kSolverEquals, w_.Digits(t.growthFactor)}));
        // SolveCount passes no count, since the exponent is its unknown; the powers are then left
        // out.
        if (!n) return;
        Add(Concatenate({text::kSolverGrowth, text::kSolverEquals, w_.Digits(t.growthFactor), Script(*n, true),
                         text::kSolverEquals, w_.Digits(t.growth)}));
        // The window's formula raises r to n + 1, while its opening deposit still grows by r^n, so
        // both powers are shown.
        if (p_.timing == Timing::AsWindow)
            Add(Concatenate({text::kSolverGrowthNext, text::kSolverEquals, w_.Digits(t.growthFactor),
                             Script(core::CountAdd(*n, 1), true), text::kSolverEquals, w_.Digits(t.growthNext)}));
    }

    // "S = <formula> = <numbers> = 2154,57 €", or the limit at i = 0.
    void Amount(const core::solver::Terms& t, Number balance) {
        const std::string result = Concatenate({text::kSolverEquals, w_.Cents(balance), " ", text::kSolverEuro});
        // At a period rate of 0 the usual formula would divide by zero, so the limit is shown:
        // opening plus deposit times the number of deposits. With no opening, 500 a period and 4
        // periods that is 2000, or 2500 under the window's convention, which counts one deposit
        // more.
        if (t.periodRate == 0) {
            const bool window = p_.timing == Timing::AsWindow;
            const Count deposits = window ? core::CountAdd(p_.periods, 1) : p_.periods;
            Add(Concatenate({text::kSolverWorkingZeroRate, window ? text::kSolverLimitWindow : text::kSolverLimit,
                             text::kSolverEquals, w_.Typed(p_.opening), text::kSolverPlus, w_.Typed(p_.deposit),
                             text::kSolverTimes, core::IntToStr(deposits), result}));
            return;
        }
        std::string numbers;
        if (p_.opening != 0)
            numbers = Concatenate({w_.Typed(p_.opening), text::kSolverTimes, w_.Digits(t.growth), text::kSolverPlus});
        numbers += w_.Typed(p_.deposit);
        numbers += text::kSolverTimes;
        // Deposits at the start of a period each earn one period more, which is the extra factor r
        // before the bracket.
        if (p_.timing == Timing::Start) numbers += Concatenate({w_.Digits(t.growthFactor), text::kSolverTimes});
        // The same power and the same digits as the line Terms wrote, so a reader can follow the
        // number from there into the bracket.
        const Extended power = p_.timing == Timing::AsWindow ? t.growthNext : t.growth;
        numbers += Concatenate({text::kSolverOpen, w_.Digits(power), text::kSolverMinusOne, text::kSolverClose,
                                text::kSolverOver, w_.Digits(t.periodRate)});
        Add(Concatenate({FormulaOnly(), text::kSolverEquals, numbers, result}));
    }

    // Line breaks stand between the lines only; the last line has none after it.
    std::string Text() const {
        std::string all;
        for (const std::string& line : lines_) {
            if (!all.empty()) all += '\n';
            all += line;
        }
        return all;
    }

private:
    const core::solver::Problem& p_;
    const Writer& w_;
    std::string_view periodName_;
    std::vector<std::string> lines_;
};

// Without interest it makes no difference whether a deposit comes at the start or the end of a
// period, so those two share one form. The window's convention still differs by its additional
// deposit.
std::string_view DepositForm(Timing timing, bool zeroRate) {
    if (zeroRate) return timing == Timing::AsWindow ? text::kSolverDepositLimitWindow : text::kSolverDepositLimit;
    switch (timing) {
        case Timing::End: return text::kSolverDepositEnd;
        case Timing::Start: return text::kSolverDepositStart;
        case Timing::AsWindow: return text::kSolverDepositWindow;
    }
    return {};
}

std::string_view CountForm(Timing timing) {
    switch (timing) {
        case Timing::End: return text::kSolverCountEnd;
        case Timing::Start: return text::kSolverCountStart;
        case Timing::AsWindow: return text::kSolverCountWindow;
    }
    return {};
}

// The deposit's solved form with the numbers put in.
std::string DepositNumbers(const core::solver::Problem& p, const core::solver::Terms& t, Number goal, const Writer& w) {
    // What the regular deposits must cover: the goal less the grown opening deposit, (S - P ×
    // r^n). At a zero rate the opening does not grow, and the empty strings leave the factor out.
    // With a goal of 2500, an opening of 100 and 4 periods the result reads (2500 - 100)/4.
    const std::string rest = Concatenate({text::kSolverOpen, w.Typed(goal), text::kSolverMinus, w.Typed(p.opening),
                                          t.periodRate == 0 ? std::string_view() : text::kSolverTimes,
                                          t.periodRate == 0 ? std::string() : w.Digits(t.growth), text::kSolverClose});
    if (t.periodRate == 0) {
        const Count deposits = p.timing == Timing::AsWindow ? core::CountAdd(p.periods, 1) : p.periods;
        return Concatenate({rest, text::kSolverOver, core::IntToStr(deposits)});
    }
    const Extended power = p.timing == Timing::AsWindow ? t.growthNext : t.growth;
    const std::string powerLessOne =
        Concatenate({text::kSolverOpen, w.Digits(power), text::kSolverMinusOne, text::kSolverClose});
    // The start convention's divisor is a product, so it needs brackets of its own; without them
    // the text would read as a division by r followed by a multiplication by the bracket.
    const std::string divisor = p.timing == Timing::Start
                                    ? Concatenate({text::kSolverOpen, w.Digits(t.growthFactor), text::kSolverTimes,
                                                   powerLessOne, text::kSolverClose})
                                    : powerLessOne;
    return Concatenate({rest, text::kSolverTimes, w.Digits(t.periodRate), text::kSolverOver, divisor});
}

std::string Euros(const Writer& w, Number value) { return Concatenate({w.Cents(value), " ", text::kSolverEuro}); }

// The period's item, within the list whatever the window passed.
std::size_t PeriodItem(const Inputs& in) {
    // An index below the list gives the first item, one past it the last. Clamping comes before
    // the cast, which would turn a negative index into a huge one.
    return static_cast<std::size_t>(std::clamp(in.period, 0, static_cast<int>(kPeriodItems.size()) - 1));
}

// The goal stands beside the problem because the core's solving functions take it as an argument
// of its own. It stays 0 when the amount is sought.
struct TypedProblem {
    core::solver::Problem problem;
    Number goal = 0;
};

// The problem as typed, in tab order, and the goal; the answer field is not
// read. The first input that is not a number or out of range stays in read's
// message.
TypedProblem ReadTyped(const Inputs& in, Reader& read) {
    // The order of the reads decides which bad field is reported, so they must stay in tab order.
    // The sought value's own field is skipped, and a leftover text in it cannot stop the
    // computation.
    TypedProblem typed;
    const Sought sought = in.sought;
    core::solver::Problem& problem = typed.problem;
    const int timing = std::clamp(in.timing, 0, static_cast<int>(kTimingItems.size()) - 1);
    // Indexed by the list's position, so kTimingOfItem has to keep the order of kTimingItems.
    problem.timing = kTimingOfItem[static_cast<std::size_t>(timing)];
    // An item without a number of periods per year becomes 0 and leaves no message here; the
    // problem still goes to the core solver, whose statuses include one for an invalid number per
    // year.
    problem.periodsPerYear = core::PeriodsPerYear(kPeriodItems[PeriodItem(in)]).value_or(0);
    if (sought != Sought::Deposit) problem.deposit = read.Amount(FieldId::Deposit, in.deposit);
    problem.opening = read.Amount(FieldId::Opening, in.opening);
    if (sought != Sought::Rate) problem.rate = read.Amount(FieldId::Rate, in.rate);
    problem.tax = read.Tax(in.tax);
    if (sought != Sought::Count) problem.periods = read.Periods(in.count);
    typed.goal = sought != Sought::Amount ? read.Amount(FieldId::Goal, in.goal) : 0;
    return typed;
}

// Each unknown's answer into out and its lines into working; false, with out's
// message saying why, where the solver finds none.
bool SolveAmount(const core::solver::Problem& problem, const Writer& w, Working& working, Outcome& out) {
    const core::solver::Amount answer = core::solver::Evaluate(problem);
    // The status is checked before anything is put in the answer or the working, here and in the
    // other three Solve functions, so a failure leaves just its message.
    out.message = MessageFor(answer.status, Sought::Amount, problem);
    if (answer.status != Status::Ok) return false;
    out.answer = w.Cents(answer.balance);
    working.Add(working.Formula());
    working.WindowNote(problem.periods);
    working.Known(Sought::Amount, std::nullopt);
    working.Terms(answer.terms, problem.periods);
    working.Amount(answer.terms, answer.balance);
    return true;
}

bool SolveDeposit(const core::solver::Problem& problem, Number goal, const Writer& w, Working& working, Outcome& out) {
    const core::solver::DepositAnswer answer = core::solver::SolveDeposit(problem, goal);
    out.message = MessageFor(answer.status, Sought::Deposit, problem);
    if (answer.status != Status::Ok) return false;
    out.answer = w.Cents(answer.deposit);
    const bool zeroRate = answer.terms.periodRate == 0;
    working.Add(Concatenate({working.Formula(), text::kSolverWorkingHence, DepositForm(problem.timing, zeroRate)}));
    working.WindowNote(problem.periods);
    working.Known(Sought::Deposit, goal);
    working.Terms(answer.terms, problem.periods);
    // Shows the deposit unrounded; the line after it takes the deposit in whole cents, as the
    // field shows it, with the balance that goes with it.
    working.Add(Concatenate({DepositForm(problem.timing, zeroRate), text::kSolverEquals,
                             DepositNumbers(problem, answer.terms, goal, w), text::kSolverEquals,
                             w.Digits(answer.exact), " ", text::kSolverEuro}));
    working.Add(Concatenate({text::kSolverWorkingRoundedDeposit, "a = ", Euros(w, answer.deposit),
                             text::kSolverWorkingReaches, "S = ", Euros(w, answer.balance)}));
    return true;
}

bool SolveCount(const core::solver::Problem& problem, Number goal, const Writer& w, Working& working, Outcome& out) {
    const core::solver::CountAnswer answer = core::solver::SolveCount(problem, goal);
    out.message = MessageFor(answer.status, Sought::Count, problem);
    if (answer.status != Status::Ok) return false;
    out.answer = core::IntToStr(answer.periods);
    working.Add(working.Formula());
    // The count found, not problem.periods: the count field is not read for this question.
    working.WindowNote(answer.periods);
    working.Known(Sought::Count, goal);
    working.Terms(answer.terms, std::nullopt);
    // The quotient is dereferenced in this branch without a check of its own, so the solver must
    // supply it whenever it supplies the logarithm form. Otherwise the working says that there is
    // no logarithm.
    if (answer.logarithmForm) {
        working.Add(Concatenate({CountForm(problem.timing), text::kSolverEquals, w.Digits(*answer.quotient)}));
        working.Add(Concatenate({text::kSolverCountLogarithm, text::kSolverEquals, text::kSolverLog,
                                 w.Digits(*answer.quotient), text::kSolverOver, text::kSolverLog,
                                 w.Digits(answer.terms.growthFactor), text::kSolverEquals,
                                 w.Digits(*answer.logarithmForm)}));
    } else {
        working.Add(std::string(text::kSolverWorkingNoLogarithm));
    }
    // Shows why the count is the smallest: its balance reaches the goal and the one a period
    // earlier does not, as S₆₀ and S₅₉ for an answer of 60. The balances are written with Digits
    // because Cents would show 999.999 as 1000,00, level with a goal it misses.
    working.Add(Concatenate({text::kSolverWorkingSmallestCount, core::IntToStr(answer.periods), text::kSolverColon,
                             "S", Script(answer.periods, false), text::kSolverEquals,
                             w.Digits(answer.balance), " ", text::kSolverEuro, text::kSolverAtLeast,
                             w.Typed(goal), " ", text::kSolverEuro, text::kSolverListSeparator, "S",
                             Script(answer.periods - 1, false), text::kSolverEquals,
                             w.Digits(answer.previousBalance), " ", text::kSolverEuro, text::kSolverBelow,
                             w.Typed(goal), " ", text::kSolverEuro}));
    return true;
}

// The rate found stands in the problem, which the working's later lines show.
bool SolveRate(core::solver::Problem& problem, Number goal, const Writer& w, Working& working, Outcome& out) {
    const core::solver::RateAnswer answer = core::solver::SolveRate(problem, goal);
    out.message = MessageFor(answer.status, Sought::Rate, problem);
    if (answer.status != Status::Ok) return false;
    out.answer = w.Cents(answer.rate);
    // Must come before Terms and Amount, which read the rate through Working's reference to this
    // problem; the rate field was not read, so they would otherwise show a rate that is not the
    // answer. This is why the problem is not const here.
    problem.rate = answer.rate;
    working.Add(working.Formula());
    working.WindowNote(problem.periods);
    working.Known(Sought::Rate, goal);
    working.Add(Concatenate({text::kSolverWorkingBisection, w.Digits(answer.rate), " ", text::kSolverPercent}));
    working.Terms(answer.terms, problem.periods);
    working.Amount(answer.terms, answer.balance);
    working.Add(std::string(text::kSolverWorkingRateField));
    return true;
}

}  // namespace

// The id is used as an index without a range check, so kSolverFields must hold the fields in the
// order of FieldId.
const Field& FieldOf(FieldId id) { return kSolverFields[static_cast<std::size_t>(id)]; }

// The goal field serves two ways: it shows the answer when the amount is sought and is an input
// for the other three questions. A value outside the enumeration falls back to it as well.
FieldId AnswerField(Sought sought) {
    switch (sought) {
        case Sought::Amount: return FieldId::Goal;
        case Sought::Deposit: return FieldId::Deposit;
        case Sought::Count: return FieldId::Count;
        case Sought::Rate: return FieldId::Rate;
    }
    return FieldId::Goal;
}

// Depends on the question, so a change of the sought unknown locks one field and frees another;
// the working is locked throughout.
bool IsReadOnly(FieldId field, Sought sought) { return field == FieldId::Working || field == AnswerField(sought); }

Inputs OpenFromMainWindow(std::string_view deposit, std::string_view rate, std::string_view periodName,
                          std::string_view count) {
    // Copies the texts unchecked; a bad one is reported when Compute reads it. The fields the main
    // window does not supply keep the defaults of Inputs.
    Inputs inputs;
    inputs.deposit = deposit;
    inputs.rate = rate;
    inputs.count = count;
    // The name has to match an item exactly; any other text gives the default period.
    const auto named = std::find(kPeriodItems.begin(), kPeriodItems.end(), periodName);
    inputs.period = named == kPeriodItems.end() ? kDefaultPeriodItem : static_cast<int>(named - kPeriodItems.begin());
    return inputs;
}

Outcome Compute(const Inputs& in, const core::FormatSettings& settings) {
    Outcome out;
    Reader read(settings);
    TypedProblem typed = ReadTyped(in, read);
    // Returns before the solver can see the zeros the Reader gave in place of bad or skipped
    // fields.
    if (!read.Message().empty()) {
        out.message = read.Message();
        return out;
    }
    // A reference on purpose: Working and the Solve call must share one problem for a rate found
    // by SolveRate to reach the working.
    core::solver::Problem& problem = typed.problem;
    const Writer w(settings);
    Working working(problem, w, kPeriodItems[PeriodItem(in)]);
    bool solved = true;  // an unknown outside the four: no answer and nothing failed
    switch (in.sought) {
        case Sought::Amount: solved = SolveAmount(problem, w, working, out); break;
        case Sought::Deposit: solved = SolveDeposit(problem, typed.goal, w, working, out); break;
        case Sought::Count: solved = SolveCount(problem, typed.goal, w, working, out); break;
        case Sought::Rate: solved = SolveRate(problem, typed.goal, w, working, out); break;
    }
    if (!solved) return out;
    out.solved = true;
    out.working = working.Text();
    return out;
}

// Gathers neighbouring script glyphs of one kind into a run before writing them, so that a
// two-digit exponent comes out as r^60 and not r^6^0. Subscripts go in brackets, as in S(60).
std::string PlainNotation(std::string_view working) {
    std::string plain;
    plain.reserve(working.size());
    // The run of scripts being gathered, and of which kind.
    std::string run;
    WorkingSymbol::Kind runKind = WorkingSymbol::Sign;
    const auto endRun = [&] {
        if (run.empty()) return;
        const bool digits = std::ranges::all_of(run, [](char c) { return c >= '0' && c <= '9'; });
        // A whole number or a single letter can follow ^ bare. Anything else needs brackets:
        // without them an exponent n+1 would read as r^n plus 1.
        const bool letter = run.size() == 1 && ((run[0] >= 'a' && run[0] <= 'z') || (run[0] >= 'A' && run[0] <= 'Z'));
        if (runKind == WorkingSymbol::Superscript)
            plain += digits || letter ? Concatenate({"^", run}) : Concatenate({"^(", run, ")"});
        else
            plain += Concatenate({"(", run, ")"});
        run.clear();
    };
    for (std::size_t k = 0; k < working.size();) {
        // The first entry that matches wins, so a glyph that begins another one must stand after
        // it in the table. No glyph may be empty: it would match everywhere and k would not
        // advance.
        const auto symbol = std::ranges::find_if(
            kWorkingSymbols, [&](const WorkingSymbol& s) { return working.substr(k).starts_with(s.glyph); });
        // The pending run must be written before the current symbol or byte is added, or it would
        // land after it. The test for the table's end comes first because the others dereference
        // the iterator.
        if (symbol == kWorkingSymbols.end() || symbol->kind == WorkingSymbol::Sign || symbol->kind != runKind) endRun();
        if (symbol == kWorkingSymbols.end()) {
            // Copies one byte at a time; a character of several bytes that is not in the table
            // passes through whole over several turns.
            plain += working[k++];
            continue;
        }
        k += symbol->glyph.size();
        if (symbol->kind == WorkingSymbol::Sign) {
            plain += symbol->plain;
        } else {
            runKind = symbol->kind;
            run += symbol->plain;
        }
    }
    // A script at the very end of the text has nothing after it to close its run, and would be
    // lost without this call.
    endRun();
    return plain;
}

}  // namespace form::solver
