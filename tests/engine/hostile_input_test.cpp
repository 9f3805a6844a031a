// Texts no engineer types on purpose, but that a paste or a broken keyboard layout can bring:
// each must get the outcome the number rules give, with work in proportion to its length, and
// never crash or hang. Work is bounded twice: by the memory a call asks for (a copy per
// character) and by the processor time it takes (a rescan per digit, which allocates nothing);
// a hang outright is ended by the test's time limit.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "engine/option_entry.h"
#include "engine/option_search.h"
#include "tests/engine/allocation_count.h"

namespace vesmarot::engine {
namespace {

struct HostileRow {
    const char* name;
    std::string nmax;
    std::string area;
    SearchKind kind;
    std::string roundedAreaText;
};

void PrintTo(const HostileRow& row, std::ostream* os) { *os << row.name; }

std::string Repeat(char c, std::size_t count) { return std::string(count, c); }

// The memory a call may take for texts of `length` bytes in all: a few copies of them, and what
// the largest search's list of options needs. Work that grew with the square of the length (a
// copy per character, a rescan per digit) asks for far more on a million characters.
std::size_t LinearBound(std::size_t length) { return 8 * length + (1u << 20); }

// The processor time a call may take for texts of `length` bytes: a scan of a million bytes
// takes milliseconds, under sanitizers too, while a rescan per digit takes hours. The margin is
// for a loaded machine and a sanitizer's slowdown.
double LinearSeconds(std::size_t length) { return 0.5 + 2e-6 * double(length); }

double CpuSeconds() { return double(std::clock()) / CLOCKS_PER_SEC; }

class HostileTexts : public ::testing::TestWithParam<HostileRow> {};

TEST_P(HostileTexts, GetTheRuleOutcomeWithLinearWork) {
    const HostileRow& row = GetParam();
    const std::size_t before = test::AllocatedBytes();
    const double started = CpuSeconds();
    const SearchOutcome outcome = SearchOptions(row.nmax, row.area);
    const double took = CpuSeconds() - started;
    const std::size_t used = test::AllocatedBytes() - before;
    EXPECT_EQ(outcome.kind, row.kind);
    EXPECT_EQ(outcome.roundedAreaText, row.roundedAreaText);
    const std::size_t length = row.nmax.size() + row.area.size();
    EXPECT_LE(used, LinearBound(length));
    EXPECT_LE(took, LinearSeconds(length));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, HostileTexts,
    ::testing::Values(
        // The longest text a field holds: 32 767 digits overflow a double.
        HostileRow{"field-long integer", "3", Repeat('1', 32767), SearchKind::BadArea, ""},
        HostileRow{"field-long Nmax", Repeat('9', 32767), "5", SearchKind::BadNmax, ""},
        HostileRow{"million-digit integer", "3", Repeat('7', 1000000), SearchKind::BadArea, ""},
        HostileRow{"million zero decimals", "3", "5." + Repeat('0', 1000000),
                   SearchKind::OptionsFound, "5"},
        HostileRow{"million decimals then a one", "3", "5." + Repeat('0', 999998) + "1",
                   SearchKind::OptionsFound, "5"},
        HostileRow{"million leading zeros", "3", Repeat('0', 1000000) + "5",
                   SearchKind::OptionsFound, "5"},
        HostileRow{"million blanks around", Repeat(' ', 500000) + "3" + Repeat(' ', 500000), "5",
                   SearchKind::OptionsFound, "5"},
        HostileRow{"huge exponent", "3", "1e99999999999999999999999", SearchKind::BadArea, ""},
        HostileRow{"tiny exponent", "3", "1e-99999999999999999999999", SearchKind::BadArea, ""},
        HostileRow{"NUL inside", "3",
                   std::string("5\0"
                               "5",
                               3),
                   SearchKind::BadArea, ""},
        HostileRow{"NUL Nmax", std::string(1, '\0'), "5", SearchKind::BadNmax, ""},
        HostileRow{"invalid UTF-8", "3", "5\xc3\x28", SearchKind::BadArea, ""},
        HostileRow{"lone continuation bytes", "\x80\x80", "5", SearchKind::BadNmax, ""},
        HostileRow{"combining mark on a digit", "3", "5\xcc\x81", SearchKind::BadArea, ""},
        HostileRow{"full-width digits", "3", "\xef\xbc\x95", SearchKind::BadArea, ""},
        HostileRow{"Arabic-Indic digit", "\xd9\xa3", "5", SearchKind::BadNmax, ""}));

TEST(HostileEntries, MillionCharacterEntryHasNoValue) {
    for (const std::string& entry :
         {Repeat('1', 1000000) + "f16", Repeat('f', 1000000), Repeat('+', 1000000)}) {
        const std::size_t before = test::AllocatedBytes();
        const double started = CpuSeconds();
        EXPECT_FALSE(OptionEntryArea(entry).has_value());
        EXPECT_LE(CpuSeconds() - started, LinearSeconds(entry.size()));
        EXPECT_LE(test::AllocatedBytes() - before, LinearBound(entry.size()));
    }
}

}  // namespace
}  // namespace vesmarot::engine
