#pragma once

#include <QLineEdit>
#include <functional>

// The numeric edit box of weights, tares, counts and quantities. It holds a number with a fixed count of
// decimals: it takes only digits, one decimal separator ("," and "." both give it) and "-" (which toggles the
// sign); it shows the number in plain fixed notation while being edited, and painted with thousands
// separators while not. Leaving it with a value outside [MinValue, MaxValue] calls OnOutOfRange (or beeps)
// and keeps the focus; with both limits 0 there is no range.
class TNumEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(double Value READ Value WRITE setValue)
    Q_PROPERTY(int Decimals READ Decimals WRITE setDecimals)
    Q_PROPERTY(double MaxValue READ MaxValue WRITE setMaxValue)
    Q_PROPERTY(double MinValue READ MinValue WRITE setMinValue)
    Q_PROPERTY(bool ShowSeparator READ ShowSeparator WRITE setShowSeparator)

public:
    explicit TNumEdit(QWidget* parent = nullptr);

    Qt::Alignment Alignment() const { return alinhamento_; }
    void setAlignment(Qt::Alignment alinhamento);
    int Decimals() const { return decimais_; }
    void setDecimals(int decimais);
    double MaxValue() const { return maximo_; }
    void setMaxValue(double maximo) { maximo_ = maximo; }
    double MinValue() const { return minimo_; }
    void setMinValue(double minimo) { minimo_ = minimo; }
    bool ShowSeparator() const { return separador_; }
    void setShowSeparator(bool mostra);

    // The number the text holds: its digits and first decimal point, negative when it begins with "-".
    double Value() const { return valorDoTexto(text()); }
    void setValue(double valor);

    // Runs when the box is left with a value out of range; without it the box beeps.
    std::function<void()> OnOutOfRange;

    // What the box shows while it has no focus.
    QString textoPintado() const;
    // True when the value is within the range (or there is no range).
    bool dentroDaFaixa() const;

    static QString textoDoValor(double valor, int decimais);
    static double valorDoTexto(const QString& texto);

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;

private:
    void trataTecla(QKeyEvent* evento);
    void digito(QChar c);
    void separadorDecimal();
    void trocaSinal();
    void recusa();
    bool tudoSelecionado() const;
    bool sinalProtegido() const;
    void verificaFaixa();

    Qt::Alignment alinhamento_ = Qt::AlignRight;
    int decimais_ = 2;
    double maximo_ = 0;
    double minimo_ = 0;
    bool separador_ = true;
};
