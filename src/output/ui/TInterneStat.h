#pragma once

#include "output/basis/Katalog.h"
#include "output/basis/TextZeilen.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <vector>

class QPrinter;
class QTextEdit;

namespace brax {

class Sitzung;

// "Interne Statistik": one statistic as fixed-width text, to read, print and copy.
class TInterneStat : public QDialog {
    Q_OBJECT
public:
    TInterneStat(Sitzung& sitzung, QWidget* eltern);
    ~TInterneStat() override;

    // Renders the statistic and opens; false (without opening) when it has nothing to show.
    bool zeigen(Statistikart art, int zeile);
    // Fills the box, one paragraph per line in its font, caret at the start.
    void fuellen(const std::vector<TextZeile>& zeilen);
    QTextEdit& text() const { return *richIntern_; }
    // The whole text on the printer's pages, as the job "Tabelle" names it.
    void drucken(QPrinter& drucker) const;
    // The printer the set-up dialog adjusts and every print starts from.
    QPrinter& drucker() const { return *drucker_; }

    // The system dialogs; tests replace them. True when the user confirmed printing.
    std::function<bool(QPrinter&, QWidget* eltern)> druckDialog;
    std::function<void(QPrinter&, QWidget* eltern, const std::function<void(QPrinter*)>& zeichnen)> vorschauDialog;
    std::function<void(QPrinter&, QWidget* eltern)> einrichtDialog;

public slots:
    void DruckenClick();
    void VorschauClick();
    void EinrichtenClick();
    void KopierenClick();
    void HilfeClick();

private:
    void knoepfe();

    Sitzung& sitzung_;
    QTextEdit* richIntern_;
    std::unique_ptr<QPrinter> drucker_;
};

}  // namespace brax
