#pragma once

#include <QDialog>
#include <QTimer>

namespace brax {

// The borderless intro with the version; closes on a click or after 10 seconds.
class TIntro : public QDialog {
    Q_OBJECT
public:
    explicit TIntro(QWidget* eltern);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QTimer zeit_;
};

}  // namespace brax
