#pragma once

#include <QAbstractButton>

// The scale switch beside the confirm button: on, the scale's weights reach the weight field; off, the weight
// is typed. The operator's clicks report `ligada` or `desligada`; setting the state from the program reports
// nothing.
class ChaveBalanca : public QAbstractButton {
    Q_OBJECT

public:
    explicit ChaveBalanca(QWidget* parent = nullptr);

    bool ligada() const { return isChecked(); }
    void setLigada(bool ligada);

    QSize sizeHint() const override;

signals:
    void ligou();
    void desligou();

protected:
    void paintEvent(QPaintEvent* event) override;
};
