#include "engine/texts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

namespace vesmarot::engine::text {
namespace {

// Whether `text` is well-formed UTF-8 (no stray or overlong sequence, no surrogate).
bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        if (length == 0 || i + length > text.size()) return false;
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next >> 6) != 0x2) return false;
            code = (code << 6) | (next & 0x3F);
        }
        static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

TEST(FixedTexts, EachHasOneNameAndIsWholeUtf8) {
    std::set<std::string_view> names;
    for (const auto& [name, text] : kFixedTexts) {
        EXPECT_TRUE(names.insert(name).second) << "two texts named " << name;
        EXPECT_FALSE(text.empty()) << name;
        EXPECT_TRUE(IsUtf8(text)) << name;
        EXPECT_EQ(text.find('\0'), std::string_view::npos) << name;
    }
    // The table and the named constants are one list.
    EXPECT_EQ(names.size(), std::size(kFixedTexts));
    EXPECT_TRUE(names.count("kWaitingForInput"));
    EXPECT_EQ(kFixedTexts[0].text, kProgramName);
}

// Title bars and tooltips are drawn by the window system in its own font: plain ASCII only.
TEST(FixedTexts, TitleBarsAndTooltipsArePlainAscii) {
    for (const std::string_view text :
         {kErrorTitle, kNoOptionTitle, kAboutTitle, kAreaTooltip, kNmaxTooltip}) {
        for (const char c : text) EXPECT_LT(static_cast<unsigned char>(c), 0x80) << text;
    }
}

}  // namespace
}  // namespace vesmarot::engine::text
