#pragma once

#include "core/Dialoge.h"

#include <QMessageBox>
#include <QString>

#include <memory>
#include <string_view>

class QWidget;

namespace brax {

// Message text for Qt: UTF-8 with "\r" (and "\r\n") as line breaks.
QString meldungsText(std::string_view text);

enum class Meldungsart { Fehler, Warnung, Information, JaNein, OkAbbrechen, JaNeinAbbrechen, JaNeinAlle };

// The box of one kind with its German buttons; each button's Antwort is kept
// in the button's "antwort" property.
std::unique_ptr<QMessageBox> meldungsBox(Meldungsart art, std::string_view text, QWidget* eltern);

// Modal message boxes owned by the active window.
class QtDialoge : public Dialoge {
public:
    void fehler(std::string_view text) override;
    void warnung(std::string_view text) override;
    void information(std::string_view text) override;
    bool frageJaNein(std::string_view text) override;
    bool frageOkAbbrechen(std::string_view text) override;
    Antwort frageJaNeinAbbrechen(std::string_view text) override;
    Antwort frageJaNeinAlle(std::string_view text) override;

private:
    Antwort zeigen(Meldungsart art, std::string_view text);
};

}  // namespace brax
