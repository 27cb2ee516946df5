#pragma once

namespace brax {

struct HtmlKontext;

// The miscellaneous pages Sonstige<n>.htm by Sonstiges rows (6..8 only with
// birth dates kept), then Sonst.htm; the page to show becomes Sonst.htm.
// With none of those rows chosen: the message "Bitte wählen Sie mindestens
// eine Statistik aus !", no page, and false.
bool htmlSonstiges(HtmlKontext& k);

}  // namespace brax
