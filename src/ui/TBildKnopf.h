#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace brax {

// A picture button of the main menu: its resting picture, and the hover
// picture while the mouse is over it, with a caption below.
class TBildKnopf : public QAbstractButton {
    Q_OBJECT
public:
    TBildKnopf(const QString& bild, const QString& beschriftung, int kante, QWidget* eltern = nullptr);

    bool hoverSichtbar() const { return hover_; }
    void hoverVerbergen();
    void beschriftungFarbe(const QColor& farbe) { schrift_ = farbe; }
    QSize sizeHint() const override;

signals:
    void betreten();

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    const QPixmap& bild();

    QString name_;
    int kante_;
    bool hover_ = false;
    QColor schrift_{0x1f, 0x2a, 0x37};
    qreal verhaeltnis_ = 0;
    QPixmap ruhe_;
    QPixmap ueber_;
};

}  // namespace brax
