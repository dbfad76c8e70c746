#pragma once

#include <QString>
#include <span>
#include <string_view>

namespace mrkuz::ui {

// The remark the rules made (their Polish text), as the window shows and
// speaks it in the chosen language; a text the translation does not know is
// shown as it is.
QString shownRemark(std::string_view polish);

// The remarks the window has translations for: every text of the rules'
// status bar.
std::span<const char* const> translatedRemarks();

} // namespace mrkuz::ui
