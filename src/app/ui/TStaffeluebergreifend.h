#pragma once

#include <QDialog>

namespace brax {

class Sitzung;
class TFramework;
class TKontrolle;
class TPresse;

// The cross-league menu "Staffelübergreifend": the web framework over several
// leagues, the press reports and the control lists. Each dialog is made when
// first opened.
class TStaffeluebergreifend : public QDialog {
    Q_OBJECT
public:
    TStaffeluebergreifend(Sitzung& sitzung, QWidget* eltern);

    TFramework& framework();
    TPresse& presse();
    TKontrolle& kontrolle();

private:
    Sitzung& sitzung_;
    TFramework* framework_ = nullptr;
    TPresse* presse_ = nullptr;
    TKontrolle* kontrolle_ = nullptr;
};

}  // namespace brax
