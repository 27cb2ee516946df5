#pragma once

#include <QDialog>

#include <filesystem>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace brax {

class KopfVorschau;
struct LigaDaten;
class Sitzung;
enum class KopfRichtung;

// "PDF Briefkopf-Designer": arranges the twelve letterhead components on a
// preview that is the PDF writer's own page. Every change is stored at once
// as an edit of the league; there is no cancel.
class TPDFConfigForm : public QDialog {
    Q_OBJECT
public:
    TPDFConfigForm(Sitzung& sitzung, QWidget* eltern);

    void zeigen();
    // 1..12.
    int komponente() const;
    KopfVorschau* vorschau() const { return vorschau_; }

    // The picture's file dialog and the opening of the test document; replaceable in tests.
    std::function<std::optional<std::filesystem::path>(QWidget* eltern, const std::filesystem::path& start)> dateiWahl;
    std::function<void(const std::filesystem::path&)> dokumentOeffnen;

signals:
    void geschlossen();

public slots:
    void KompoListeClick();
    void VisibleBoxChange();
    void SchriftGrossBoxChange();
    void FettBoxChange();
    void AlignLBClick();
    void AlignCBClick();
    void AlignRBClick();
    void FeldBreiteBoxChange();
    void PfadChangeClick();
    void OvertakeBoxChange();
    void xpButton1Click();
    void Zuruck2Click();

protected:
    void reject() override;

private:
    QWidget* eigenschaften();
    QWidget* position();
    QPushButton* pfeilKnopf(const QString& zeichen, const QString& name, KopfRichtung richtung);
    void verschieben(KopfRichtung richtung);
    void ausrichten(int ausrichtung);
    // One change of the selected component as an edit of the league; then boxes and preview anew.
    void kopfAendern(const char* name, const std::function<void(LigaDaten&, int)>& aenderung);
    void vorschauAngeklickt(QPointF punkt);
    // After a change of the letterhead: the page anew, then boxes and frame.
    void anzeigen();
    // The boxes and enabled controls of the selected component, and its frame.
    void boxenZeigen();
    // The PDF writer's page of the current letterhead.
    void seiteZeichnen();
    void rahmenZeigen();

    Sitzung& sitzung_;
    KopfVorschau* vorschau_;
    QListWidget* komponenten_;
    QComboBox* groesse_;
    QComboBox* fett_;
    QComboBox* breite_;
    QComboBox* anzeigen_;
    QPushButton* links_;
    QPushButton* mitte_;
    QPushButton* rechts_;
    QLineEdit* bildPfad_;
    QPushButton* aendern_;
    QComboBox* uebernahme_;
};

}  // namespace brax
