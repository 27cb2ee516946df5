/*
 * Declares the "Spieldaten" tab: callers load a fixture with laden, read the edits through daten,
 * heim, gast, kampflos and meldekopf, and listen for geaendert and teamsGewaehlt.
 */
#pragma once

#include "core/Datum.h"
#include "core/LigaDaten.h"
#include "results/SpieldatenFelder.h"

#include <QWidget>

#include <optional>
#include <utility>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimeEdit;

namespace brax {

class GebuehrFeld;
class Sitzung;
struct PaarungEintrag;

// The tab "Spieldaten": teams, date and time, information flags, the
// individual game number, walkover and header result, and the report-sheet data.
class SpieldatenSeite : public QWidget {
    Q_OBJECT
public:
    SpieldatenSeite(Sitzung& sitzung, QWidget* eltern);

    // An existing fixture (teams fixed) or, with nummer 0, a new one of the half.
    void laden(int half, int nummer, Datum datum);

    // Holds the date, flags and report fields only; the teams, the walkover and the header result
    // are read through heim, gast, kampflos and meldekopf.
    Spieldaten daten() const;
    int heim() const;
    int gast() const;
    Byte kampflos() const;
    // Empty unless both header boxes hold a number; the pair is home points, then guest points.
    std::optional<std::pair<int, int>> meldekopf() const;
    // Handed out so a caller can connect it; this class only enables or disables it.
    QPushButton* heimrechtKnopf() const { return heimrecht_; }
    GebuehrFeld& gebuehr() const { return *gebuehr_; }

signals:
    void geaendert();
    // Emitted after the user picks a home or guest team from the boxes.
    void teamsGewaehlt();

private:
    QWidget* teamGruppe();
    QWidget* wertungGruppe();
    QWidget* berichtGruppe();
    QCheckBox* box(const QString& text, const char* name, QWidget* eltern);
    void datumGeaendert();
    void heimGewaehlt();
    void meldekopfGeaendert();

    Sitzung& sitzung_;
    // The half and fixture number from the last laden, used when the fee box is opened; nummer_ 0
    // means a new fixture.
    int half_ = 0;
    int nummer_ = 0;
    // True while laden fills the widgets, so that their change handlers do not emit geaendert.
    bool fuellt_ = false;
    QComboBox* heim_;
    QComboBox* gast_;
    QDateEdit* datum_;
    QLabel* wochentag_;
    QLabel* feiertag_;
    QLabel* feiertagZeile_;
    QLineEdit* zeit_;
    QCheckBox* verlegt_;
    QCheckBox* verlegtOhneDatum_;
    QCheckBox* heimrechtGetauscht_;
    QCheckBox* halleGewechselt_;
    QCheckBox* nichtAngetreten_;
    QCheckBox* umgewertet_;
    QLabel* prefix_;
    QLineEdit* spielNr_;
    QComboBox* kampflos_;
    QComboBox* meldekopfHeim_;
    QComboBox* meldekopfGast_;
    QTimeEdit* beginn_;
    QTimeEdit* ende_;
    QCheckBox* trikotsHeim_;
    QCheckBox* trikotsGast_;
    QCheckBox* banden_;
    QCheckBox* zaehlgeraete_;
    QLineEdit* unterschriftHeim_;
    QLineEdit* unterschriftGast_;
    QLineEdit* unterschriftSR_;
    QLineEdit* akzeptiertHeim_;
    QLineEdit* akzeptiertGast_;
    QCheckBox* bestaetigt_;
    QPushButton* heimrecht_;
    QPushButton* gebuehrKnopf_;
    GebuehrFeld* gebuehr_;
    // The full stored start and end values, kept so daten can put the edited clock times back onto
    // them.
    Datum beginnTag_{}, endeTag_{};
};

}  // namespace brax
