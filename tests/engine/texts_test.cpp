#include "engine/texts.h"

#include <gtest/gtest.h>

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

// The code points of `text`, which must be well-formed UTF-8.
std::u32string CodePoints(std::string_view text) {
    std::u32string codes;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) code = (code << 6) | (text[i + k] & 0x3F);
        codes.push_back(code);
        i += length;
    }
    return codes;
}

// Marks that combine with the letter before them: Vietnamese typed with a combining-mark keyboard
// layout (a + U+0301 for á) looks the same as the composed letter, but is not the same text.
bool Combines(char32_t code) {
    return (code >= 0x0300 && code <= 0x036F) || (code >= 0x1AB0 && code <= 0x1AFF) ||
           (code >= 0x1DC0 && code <= 0x1DFF) || (code >= 0x20D0 && code <= 0x20FF) ||
           (code >= 0xFE20 && code <= 0xFE2F);
}

// Letters that normalization always replaces by another: the ohm, kelvin and angstrom signs,
// and the Greek question mark and ano teleia, the look-alikes a paste can bring.
bool AlwaysReplaced(char32_t code) {
    return code == 0x2126 || code == 0x212A || code == 0x212B || code == 0x037E || code == 0x0387;
}

// Every letter is written composed, one code point for a letter with all its marks (NFC for
// every text here, where each accented letter has a composed form).
TEST(FixedTexts, EachIsWholeUtf8AndComposed) {
    for (const auto& [name, text] : kFixedTexts) {
        EXPECT_FALSE(text.empty()) << name;
        ASSERT_TRUE(IsUtf8(text)) << name;
        for (const char32_t code : CodePoints(text)) {
            EXPECT_FALSE(Combines(code) || AlwaysReplaced(code))
                << name << " has U+" << std::hex << std::uppercase << unsigned(code);
        }
    }
}

}  // namespace
}  // namespace vesmarot::engine::text
