#pragma once

#include <QFrame>

class QLabel;
class QVBoxLayout;

// A panel whose caption is a message for an operator standing at the scale: big, bold, dark red on the menu
// colour, in a lowered frame. What else the panel holds goes below the caption (`conteudo()`).
class TPainelMensagem : public QFrame {
    Q_OBJECT

public:
    explicit TPainelMensagem(QWidget* parent);

    QString caption() const;
    void setCaption(const QString& texto);
    void setTamanhoFonte(int pontos);
    QLabel* rotulo() const { return rotulo_; }
    QVBoxLayout* conteudo() const { return conteudo_; }

private:
    QLabel* rotulo_;
    QVBoxLayout* conteudo_;
};

// The dark red of the operators' messages.
inline constexpr QRgb kVermelhoMensagem = 0xBF0000;
// A label in the messages' look (bold, centred, wrapping, dark red unless told), at the given size.
void estiloTextoMensagem(QLabel* rotulo, int pontos, QRgb cor = kVermelhoMensagem);
