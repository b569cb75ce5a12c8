/*
 * Converts between numbers and the texts that spell them. numericValue reads the number at the
 * front of a text: short decimals take an exact division, and anything else goes through
 * std::from_chars. numberText writes at most 15 significant digits with no exponent.
 * plainNumberText accepts a spelling only when the text numberText gives for its value reads back
 * as the same double. The rounding helpers use floor, so halves round toward positive infinity.
 */
#include "store/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace store {

double numericValue(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    // Most cells hold "-digits.digits" alone with few digits: m / 10^k of two exact doubles
    // is the nearest double to the decimal, the same value the conversion gives.
    {
        qsizetype k = i;
        const bool negative = k < text.size() && text[k] == u'-';
        if (negative)
            ++k;
        qint64 mantissa = 0;
        int digits = 0;
        int decimals = 0;
        bool point = false;
        // The loop stops after a 16th digit. That leaves digits at 16 and sends the text to the
        // general path, so the mantissa stays below 10^15 and is exact in a double.
        for (; k < text.size() && digits <= 15; ++k) {
            const char16_t c = text[k].unicode();
            if (c >= u'0' && c <= u'9') {
                mantissa = mantissa * 10 + (c - u'0');
                ++digits;
                decimals += point ? 1 : 0;
            } else if (c == u'.' && !point) {
                point = true;
            } else {
                break;
            }
        }
        // Only a text that is wholly the number takes this path. "-12.5" gives mantissa 125 and
        // decimals 1, and 125 / 10 is then negated. "12.5x" and "." fall through. Since decimals
        // never exceeds digits, kPowers is indexed within 0..15.
        if (k == text.size() && digits > 0 && digits <= 15) {
            static constexpr double kPowers[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                                 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
            const double value = double(mantissa) / kPowers[decimals];
            return value == 0 ? 0 : negative ? -value : value; // no negative zero
        }
    }
    // The longest "-digits.digits" at the front, collected for the locale-free conversion.
    std::string number;
    // The general path resumes after the blanks and collects only the leading number: "5.5.5"
    // collects "5.5", while "-" alone collects no digit and gives 0.
    if (i < text.size() && text[i] == u'-') {
        number += '-';
        ++i;
    }
    bool anyDigit = false;
    const auto takeDigits = [&] {
        while (i < text.size() && text[i] >= u'0' && text[i] <= u'9') {
            number += char(text[i].unicode());
            anyDigit = true;
            ++i;
        }
    };
    takeDigits();
    if (i < text.size() && text[i] == u'.') {
        number += '.';
        ++i;
        takeDigits();
    }
    if (!anyDigit)
        return 0;
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // A result out of range becomes infinity with the text's sign.
    if (error == std::errc::result_out_of_range)
        value = number.front() == '-' ? -HUGE_VAL : HUGE_VAL;
    return value == 0 ? 0 : value; // no negative zero
}

std::optional<QString> plainNumberText(QStringView text)
{
    // The spelling's significant digits: from its first digit that is not 0 to its last.
    int counted = 0;
    int significant = 0;
    bool digit = false;
    bool point = false;
    // counted numbers the digits from the first nonzero one, and significant keeps the count at
    // the last nonzero one. So "0.001200" has significant 2 and "100" has 1.
    for (qsizetype i = text.startsWith(u'-') ? 1 : 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= u'0' && c <= u'9') {
            digit = true;
            if (counted > 0 || c != u'0')
                ++counted;
            if (c != u'0')
                significant = counted;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    // More digits than a number text holds: its text would read as another number.
    if (!digit || significant > 15)
        return std::nullopt;
    const double value = numericValue(text);
    QString plain = numberText(value);
    // A value whose canonical text reads as another double is refused.
    if (numericValue(plain) != value)
        return std::nullopt;
    return plain;
}

double wholePart(double x)
{
    return std::floor(x);
}

int clampedWhole(double value, int low, int high)
{
    // NaN counts as 0. Flooring comes first, so -2.5 gives -3. Clamping in double before the cast
    // turns 1e23 or infinity into high.
    const double whole = std::isnan(value) ? 0 : wholePart(value);
    return static_cast<int>(std::clamp(whole, double(low), double(high)));
}

double roundOneDecimal(double x)
{
    // 0.25 gives floor(3) / 10 = 0.3, and -0.25 gives floor(-2) / 10 = -0.2.
    return std::floor(x * 10 + 0.5) / 10;
}

double roundTwoDecimals(double x)
{
    return std::floor(x * 100 + 0.5) / 100;
}

QString numberText(double value)
{
    if (!std::isfinite(value))
        return value > 0 ? QStringLiteral("inf") : value < 0 ? QStringLiteral("-inf") : QStringLiteral("nan");
    // Negative zero also compares equal to 0 here, so it is written "0".
    if (value == 0)
        return QStringLiteral("0");
    // A whole number of up to 15 digits is its digits.
    if (std::abs(value) < 1e15 && value == std::floor(value))
        return QString::number(qint64(value));
    // 15 significant digits as d.dddddddddddddde+XX, then written out without the exponent.
    char buffer[64];
    // A precision of 14 after the point gives 15 significant digits, e.g. 12.5 as
    // "1.25000000000000e+01". Its digits without the point and trailing zeros are "125", with
    // exponent 1.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    const std::string scientific(buffer, result.ptr);
    const bool negative = scientific.front() == '-';
    const std::size_t mantissaStart = negative ? 1 : 0;
    const std::size_t e = scientific.find('e');
    std::string digits;
    for (std::size_t k = mantissaStart; k < e; ++k)
        if (scientific[k] != '.')
            digits += scientific[k];
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const int exponent = std::stoi(scientific.substr(e + 1));

    std::string text = negative ? "-" : "";
    // A negative exponent puts -exponent - 1 zeros after "0.": digits "57" with exponent -3 give
    // "0.0057".
    if (exponent < 0) {
        text += "0.";
        text += std::string(std::size_t(-exponent - 1), '0');
        text += digits;
    } else {
        // exponent + 1 digits stand before the point: "125" with exponent 1 gives "12.5", and 1e20
        // ("1", exponent 20) is padded with zeros to 21 digits.
        const std::size_t whole = std::size_t(exponent) + 1;
        if (digits.size() <= whole) {
            text += digits;
            text += std::string(whole - digits.size(), '0');
        } else {
            text += digits.substr(0, whole);
            text += '.';
            text += digits.substr(whole);
        }
    }
    return QString::fromLatin1(text);
}

QString numberTextWithBlank(double value)
{
    const QString text = numberText(value);
    return text.startsWith(u'-') ? text : u' ' + text;
}

} // namespace store
