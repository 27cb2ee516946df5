#pragma once

#include "schedule/Spielplanerzeugung.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QRadioButton;

namespace brax {

class NummernFelder;
class Sitzung;

// "Grundeinstellungen für die Erstellung": derby, matrix, individual numbers
// and the first week of the half, before the dates and the order are set.
class TPlanEinstellung : public QDialog {
    Q_OBJECT
public:
    TPlanEinstellung(Sitzung& sitzung, QWidget* eltern);

    // Opens for the half; false (after the message) when there is no matrix file.
    bool zeigen(int half);

signals:
    // OK with valid settings: the matrix is read, the dialog has closed.
    void uebernommen(const brax::SpielplanEinstellung& einstellung, const QDate& startwoche);

public slots:
    void DerbyClick();
    void OkClick();
    void HilfeClick();

private:
    QComboBox* teamAuswahl(const char* name, const QString& text);

    Sitzung& sitzung_;
    int half_ = 1;
    QRadioButton* derbyNein_;
    QRadioButton* derbyJa_;
    QComboBox* derby1_;
    QComboBox* derby2_;
    QComboBox* matrix_;
    NummernFelder* nummern_;
    QDateEdit* startwoche_;
};

}  // namespace brax
