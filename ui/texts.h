#pragma once

#include <QString>
#include <string_view>

#include "engine/texts.h"
#include "ui/utf8_text.h"

// Every fixed text the program shows, as Qt takes them; the texts themselves are the engine's,
// which the web page shares.
namespace vesmarot::ui::text {

// Each of the engine's fixed texts under the same name, made from its one list.
#define VESMAROT_QT_TEXT(name, value) inline const QString name = ToQString(engine::text::name);
VESMAROT_FIXED_TEXTS(VESMAROT_QT_TEXT)
#undef VESMAROT_QT_TEXT

// "Có k phương án." with k in plain ASCII digits, whatever the region.
QString OptionCountText(qsizetype count);

// An option's tooltip from its area and its excess in percent, both already written in the
// user's decimals: "6,032 cm² (+20,6 %)".
QString OptionDetailText(const QString& area, const QString& excess);

// A heading and its body on two lines, broken by a single line feed.
QString HeadedText(const QString& heading, const QString& body);

}  // namespace vesmarot::ui::text
