#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Every fixed text the program shows, in UTF-8: the desktop program and the web page both take
// them from here. Title bars and tooltips are plain ASCII, as the window system draws them in its
// own font; everything else is Vietnamese with full diacritics (NFC).
//
// The list below is the one place a text is written: X(name, text) for each. This header makes a
// std::string_view constant of each name and the table kFixedTexts; the desktop program's QString
// constants (ui/texts.h) and the web page's table of names (web/binding.cpp) are made from the same
// list, so a new text is one line here and the places that use it.
// Laid out by hand: clang-format measures the Vietnamese lines in bytes and would push their
// backslashes far out.
// clang-format off
#define VESMAROT_FIXED_TEXTS(X) \
    X(kProgramName, "Vesmarot") \
    /* What the program is, in a sentence: the web page's manifest and its description to */ \
    /* search engines, the desktop entry's comment and the AppStream summary. */ \
    X(kProgramDescription, \
      "Chọn phương án bố trí cốt thép cho diện tích thép cần của một tiết diện.") \
    /* What the web page's status box says when its engine cannot start in the browser. */ \
    X(kWebEngineFailed, \
      "Không khởi động được bộ tính toán của trang. Hãy mở lại trang, hoặc mở trang từ " \
      "một máy chủ web.") \
    /* What the web page says where the browser runs none of its script. */ \
    X(kWebScriptBlocked, \
      "Trang này cần JavaScript để tìm các phương án, nhưng trình duyệt đang chặn JavaScript. " \
      "Hãy cho phép JavaScript với trang này rồi mở lại trang.") \
    /* Main window. */ \
    X(kAreaCaption, "Fa (cm2)") \
    X(kNmaxCaption, "Nmax") \
    X(kAreaTooltip, "Dien tich cot thep") \
    X(kNmaxInitial, "3") \
    X(kNmaxTooltip, "So thanh thep toi da trong mot tiet dien") \
    X(kOk, "OK") \
    X(kReset, "Reset") \
    X(kCancel, "Cancel") \
    X(kAboutButton, "About...") \
    X(kOptionsCaption, "Các phương án:") \
    X(kWaitingForInput, "Chờ nhập số liệu...") \
    /* What a screen reader calls the main window's controls. */ \
    X(kAreaFieldName, "Diện tích cốt thép cần (cm²)") \
    X(kNmaxFieldName, "Số thanh thép tối đa (Nmax)") \
    X(kOptionListName, "Các phương án") \
    X(kStatusBoxName, "Trạng thái") \
    X(kProvidedAreaBoxName, "Diện tích của phương án đã chọn (cm²)") \
    X(kPictureName, "Biểu tượng Vesmarot") \
    /* The Nmax field's tooltip as it is spoken; the area field's name already says all */ \
    /* its tooltip does. */ \
    X(kNmaxFieldDescription, "Số thanh thép tối đa trong một tiết diện") \
    /* The option list's context menu. */ \
    X(kCopy, "Sao chép") \
    /* Message dialogs. */ \
    X(kErrorTitle, "Thong bao loi") \
    X(kBadAreaMessage, \
      "Làm ơn kiểm tra lại số liệu. Chương trình chỉ chấp nhận các giá trị diện tích thép là số " \
      "dương và nhỏ hơn 100. Cảm ơn.") \
    X(kBadNmaxMessage, \
      "Làm ơn kiểm tra lại số liệu. Chương trình chỉ chấp nhận các giá trị Nmax là số dương. Cảm " \
      "ơn.") \
    X(kNoOptionTitle, "Khong tim thay phuong an nao") \
    /* The two titles as a screen reader says them. */ \
    X(kErrorTitleSpoken, "Thông báo lỗi") \
    X(kNoOptionTitleSpoken, "Không tìm thấy phương án nào") \
    X(kNoOptionMessage, \
      "Không tìm thấy phương án nào. Cần tăng số thanh thép trên một tiết diện (Nmax). Cảm ơn.") \
    /* About dialog. */ \
    X(kAboutTitle, "Gioi thieu chuong trinh") \
    X(kAboutTitleSpoken, "Giới thiệu chương trình") \
    X(kAboutDesignedTitle, "Application Title") \
    X(kAboutProgramTitle, "Chương trình Vesmarot") \
    X(kVersionLabel, "Phiên bản: 1.0.1") \
    X(kDescriptionHeading, "Mô tả chương trình:") \
    X(kDescriptionBody, "Vesmarot") \
    X(kAuthorLine, "Tác giả: Nhóm phát triển Vesmarot") \
    X(kNoteHeading, "Chú ý:") \
    X(kNoteBody, "Tác giả không chịu trách nhiệm về kết quả tính toán của chương trình")
// clang-format on

namespace vesmarot::engine::text {

#define VESMAROT_TEXT_CONSTANT(name, value) inline constexpr std::string_view name = value;
VESMAROT_FIXED_TEXTS(VESMAROT_TEXT_CONSTANT)
#undef VESMAROT_TEXT_CONSTANT

// A fixed text with its name, as the list above gives it.
struct NamedText {
    std::string_view name;
    std::string_view text;
};

#define VESMAROT_TEXT_ROW(name, value) NamedText{#name, name},
inline constexpr NamedText kFixedTexts[] = {VESMAROT_FIXED_TEXTS(VESMAROT_TEXT_ROW)};
#undef VESMAROT_TEXT_ROW

// "Có k phương án." with k in plain ASCII digits, whatever the region.
std::string OptionCountText(std::size_t count);

// "2φ16+1φ18" for the entry "2f16+1f18": the diameter sign engineers read on drawings.
std::string ShownEntry(std::string_view entry);

// An option's tooltip from its area and its excess in percent, both already written in the
// user's decimals: "6,032 cm² (+20,6 %)".
std::string OptionDetailText(std::string_view area, std::string_view excess);

// A heading and its body on two lines, broken by a single line feed.
std::string HeadedText(std::string_view heading, std::string_view body);

}  // namespace vesmarot::engine::text
