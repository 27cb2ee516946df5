#pragma once

#include <QDialog>

class QLabel;

namespace brax {

class NummernFelder;
class Sitzung;

// "Spielplan neu nummerieren": sorts the half and gives every fixture its
// individual number (leagues with their own game numbers).
class TNummerierung : public QDialog {
    Q_OBJECT
public:
    TNummerierung(Sitzung& sitzung, QWidget* eltern);

    void zeigen(int half);
    int half() const { return half_; }

public slots:
    void OkClick();
    void HilfeClick();

private:
    Sitzung& sitzung_;
    int half_ = 1;
    NummernFelder* felder_;
    QLabel* runde_;
};

// The help of both places where numbers are set.
const char* nummerierungHilfe();

}  // namespace brax
