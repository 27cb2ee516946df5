#pragma once

#include <QDialog>
#include <QStringList>

#include <functional>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPrinter;

namespace brax {

class Sitzung;

// "Teamcheck": the read-only report of one half — regular players who missed
// several matches in a row, substitutes who played several, fixtures per team
// and the teams' scheduling wishes — to read, preview and print.
class TTeamcheck : public QDialog {
    Q_OBJECT
public:
    TTeamcheck(Sitzung& sitzung, QWidget* eltern);

    void zeigen();
    QString berichtText() const;
    // "Teamcheck <Liga> (<heute>)", the job's name and the first printed line.
    QString druckTitel() const;
    // Lays the report out on the printer's pages.
    void drucken(QPrinter& drucker) const;

    // The system dialogs; tests replace them. True when the user confirmed printing.
    std::function<bool(QPrinter&, QWidget* eltern)> druckDialog;
    std::function<void(QPrinter&, QWidget* eltern, const std::function<void(QPrinter*)>& zeichnen)> vorschauDialog;

public slots:
    void DruckenClick();
    void VorschauClick();

protected:
    void done(int ergebnis) override;

private:
    QComboBox* auswahl(const char* name, const QString& text, const QStringList& punkte);
    void berechnen();

    Sitzung& sitzung_;
    QLabel* kopf_;
    QComboBox* runde_;
    QComboBox* minStamm_;
    QComboBox* minErsatz_;
    QPlainTextEdit* bericht_;
    QStringList zeilen_;
    bool fuellt_ = false;
};

}  // namespace brax
