#include "number_text.h"

#include <fast_float/fast_float.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <system_error>
#include <vector>

namespace vesmarot::engine {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool ConsumePrefix(std::string_view& text, std::string_view prefix) {
    if (prefix.empty() || text.substr(0, prefix.size()) != prefix) return false;
    text.remove_prefix(prefix.size());
    return true;
}

// An unsigned 128-bit number, wide enough for any mantissa times 10^17, as two 64-bit halves:
// the compilers' own 128-bit integer is not in every one (MSVC has none).
struct Wide {
    std::uint64_t high = 0;
    std::uint64_t low = 0;
};

Wide Plus(Wide a, Wide b) {
    Wide sum{a.high + b.high, a.low + b.low};
    if (sum.low < a.low) ++sum.high;
    return sum;
}

// `value` shifted by 0 < bits < 64.
Wide ShiftedLeft(Wide value, int bits) {
    return {(value.high << bits) | (value.low >> (64 - bits)), value.low << bits};
}

// `value` shifted by 0 <= bits < 128.
Wide ShiftedRight(Wide value, int bits) {
    if (bits == 0) return value;
    if (bits >= 64) return {0, value.high >> (bits - 64)};
    return {value.high >> bits, (value.low >> bits) | (value.high << (64 - bits))};
}

Wide TimesTen(Wide value) { return Plus(ShiftedLeft(value, 3), ShiftedLeft(value, 1)); }

bool BitSet(Wide value, int bit) {
    return bit >= 64 ? (value.high >> (bit - 64)) & 1 : (value.low >> bit) & 1;
}

// Whether any bit below `bit` (1 <= bit < 128) is set.
bool AnyBitBelow(Wide value, int bit) {
    if (bit >= 64) return value.low != 0 || (value.high & ((std::uint64_t(1) << (bit - 64)) - 1));
    return (value.low & ((std::uint64_t(1) << bit) - 1)) != 0;
}

// Divides `value` by ten in place, 32 bits at a time, and gives the remainder.
int DivideByTen(Wide& value) {
    std::uint64_t remainder = 0;
    std::uint32_t limbs[4] = {std::uint32_t(value.high >> 32), std::uint32_t(value.high),
                              std::uint32_t(value.low >> 32), std::uint32_t(value.low)};
    for (std::uint32_t& limb : limbs) {
        const std::uint64_t current = (remainder << 32) | limb;
        limb = std::uint32_t(current / 10);
        remainder = current % 10;
    }
    value = {(std::uint64_t(limbs[0]) << 32) | limbs[1],
             (std::uint64_t(limbs[2]) << 32) | limbs[3]};
    return int(remainder);
}

// The decimal digits of `value`, most significant first; "0" for 0.
std::string DigitsOf(std::uint64_t value) {
    std::string digits;
    do {
        digits.push_back(char('0' + int(value % 10)));
        value /= 10;
    } while (value != 0);
    std::reverse(digits.begin(), digits.end());
    return digits;
}

// Areas fit in 64 bits, whose division is one instruction; the rest go 32 bits at a time.
std::string Digits(Wide value) {
    if (value.high == 0) return DigitsOf(value.low);
    std::string digits;
    while (value.high != 0 || value.low != 0) digits.push_back(char('0' + DivideByTen(value)));
    std::reverse(digits.begin(), digits.end());
    return digits;
}

// The decimal digits of mantissa * 2^exponent, exactly (a whole number up to about 1.8e308).
std::string WholeDigits(std::uint64_t mantissa, int exponent) {
    // Little-endian 32-bit limbs.
    std::vector<std::uint32_t> limbs{std::uint32_t(mantissa), std::uint32_t(mantissa >> 32)};
    for (; exponent > 0; --exponent) {
        std::uint32_t carry = 0;
        for (auto& limb : limbs) {
            const std::uint32_t next = limb >> 31;
            limb = (limb << 1) | carry;
            carry = next;
        }
        if (carry != 0) limbs.push_back(carry);
    }
    // Nine decimal digits at a time, least significant group first.
    std::vector<std::uint32_t> groups;
    while (!(limbs.size() == 1 && limbs[0] == 0) && !limbs.empty()) {
        std::uint64_t remainder = 0;
        for (auto limb = limbs.rbegin(); limb != limbs.rend(); ++limb) {
            const std::uint64_t current = (remainder << 32) | *limb;
            *limb = std::uint32_t(current / 1000000000u);
            remainder = current % 1000000000u;
        }
        groups.push_back(std::uint32_t(remainder));
        while (limbs.size() > 1 && limbs.back() == 0) limbs.pop_back();
    }
    if (groups.empty()) return "0";
    std::string digits = DigitsOf(groups.back());
    for (auto group = groups.rbegin() + 1; group != groups.rend(); ++group) {
        const std::string part = DigitsOf(*group);
        digits.append(9 - part.size(), '0').append(part);
    }
    return digits;
}

// `value` rounded to `places` decimals (0 to 17) on its exact binary value, halves to even, as
// "-123.4560" with exactly `places` decimals. Written here rather than taken from std::to_chars:
// a browser build would carry that formatter's large tables for the few digits areas need.
std::string FixedDecimals(double value, int places) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const int biased = int((bits >> 52) & 0x7ff);
    std::uint64_t mantissa = bits & ((std::uint64_t(1) << 52) - 1);
    int exponent = biased - 1075;
    if (biased == 0) {
        exponent = -1074;
    } else {
        mantissa |= std::uint64_t(1) << 52;
    }

    std::string digits;
    if (mantissa == 0) {
        digits = "0";
    } else if (exponent >= 0) {
        // A whole number: its decimals are all zero.
        digits = WholeDigits(mantissa, exponent) + std::string(std::size_t(places), '0');
    } else {
        // mantissa * 10^places / 2^shift, rounded; the numerator stays below 2^110.
        Wide scaled{0, mantissa};
        for (int i = 0; i < places; ++i) scaled = TimesTen(scaled);
        const int shift = -exponent;
        Wide quotient;
        if (shift < 120) {
            quotient = ShiftedRight(scaled, shift);
            // The remainder is the bits below `shift`; half is the highest of them alone.
            const bool halfBit = BitSet(scaled, shift - 1);
            const bool belowHalf = shift > 1 && AnyBitBelow(scaled, shift - 1);
            if (halfBit && (belowHalf || (quotient.low & 1) != 0))
                quotient = Plus(quotient, {0, 1});
        }
        digits = Digits(quotient);
    }
    if (places > 0) {
        if (digits.size() <= std::size_t(places))
            digits.insert(0, std::size_t(places) + 1 - digits.size(), '0');
        digits.insert(digits.size() - std::size_t(places), 1, '.');
    }
    if (negative) digits.insert(0, 1, '-');
    return digits;
}

}  // namespace

std::optional<double> ReadNumber(std::string_view text, const NumberSettings& settings) {
    text = TrimBlanks(text);

    // Rebuilt in the one plain notation the reader below takes, whatever the C library's locale.
    std::string plain;
    plain.reserve(text.size());
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        if (text.front() == '-') plain.push_back('-');
        text.remove_prefix(1);
    }

    bool sawDigit = false;
    bool sawDecimal = false;
    while (!text.empty()) {
        if (IsDigit(text.front())) {
            plain.push_back(text.front());
            text.remove_prefix(1);
            sawDigit = true;
        } else if (!sawDecimal && ConsumePrefix(text, settings.decimalSeparator)) {
            // Checked before the group separator, so a locale that misconfigures both alike
            // still reads decimals.
            plain.push_back('.');
            sawDecimal = true;
        } else if (ConsumePrefix(text, settings.groupSeparator)) {
            // Grouping is cosmetic: dropped wherever it stands among the digits.
        } else {
            break;
        }
    }
    if (!sawDigit) return std::nullopt;

    if (!text.empty() && (text.front() == 'e' || text.front() == 'E')) {
        plain.push_back('e');
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
            plain.push_back(text.front());
            text.remove_prefix(1);
        }
        bool sawExponentDigit = false;
        while (!text.empty() && IsDigit(text.front())) {
            plain.push_back(text.front());
            text.remove_prefix(1);
            sawExponentDigit = true;
        }
        if (!sawExponentDigit) return std::nullopt;
    }
    if (!text.empty()) return std::nullopt;

    // Correctly rounded, the same in every build: fast_float is what GCC's own from_chars uses,
    // and browsers' C++ libraries have no from_chars for doubles.
    double value = 0.0;
    const char* const end = plain.data() + plain.size();
    const auto [ptr, ec] = fast_float::from_chars(plain.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    // Out of range, as from_chars has it: overflow (refused as the rules require), and a
    // non-zero number that underflows to 0, which every caller would refuse anyway. Older
    // fast_float versions return these as infinity and 0 rather than as errors.
    const std::string_view mantissaText = std::string_view(plain).substr(0, plain.find('e'));
    if (std::isinf(value)) return std::nullopt;
    if (value == 0.0 && mantissaText.find_first_of("123456789") != std::string_view::npos)
        return std::nullopt;
    return value;
}

std::string FormatDecimals(double value, int places, const NumberSettings& settings) {
    std::string fixed = FixedDecimals(value, std::clamp(places, 0, 17));

    const auto point = fixed.find('.');
    if (point != std::string::npos) {
        auto last = fixed.find_last_not_of('0');
        if (last == point) --last;
        fixed.erase(last + 1);
    }
    if (fixed == "-0") fixed = "0";

    const auto separator = fixed.find('.');
    if (separator != std::string::npos) fixed.replace(separator, 1, settings.decimalSeparator);
    return fixed;
}

std::string FormatThreeDecimals(double value, const NumberSettings& settings) {
    return FormatDecimals(value, 3, settings);
}

}  // namespace vesmarot::engine
