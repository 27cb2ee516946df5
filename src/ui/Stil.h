#pragma once

class QApplication;
class QWidget;

namespace brax {

// The one look of every window: the Fusion style with a clearly visible focus
// frame, the program's palette and the style sheet of the resources
// (:/stil/brax.qss), and German day and month names in every date field.
// Called once by the program and by the screen tests.
void stilAnwenden(QApplication& app);

// The part a widget plays in the style sheet: "titel", "seitentitel",
// "untertitel", "text", "warnung", "karte", "eintrag", "gross", "fenster".
void rolleSetzen(QWidget* widget, const char* rolle);

}  // namespace brax
