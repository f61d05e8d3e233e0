/*
 * Edits a number as plain text and keeps no separate numeric copy: Value parses the text each
 * time, and setValue rewrites it. Keys pass through trataTecla, which lets editing keys reach
 * QLineEdit and sends digits, separators and the minus sign to handlers that preserve the form of
 * the number. Gaining focus normalises and selects the text. Losing it checks the range, and the
 * unfocused box paints its own formatted version.
 */
#include "forms/numedit.h"

#include "common/guard.h"
#include "common/numbers.h"
#include "forms/som.h"

#include <QKeyEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleOptionFrame>
#include <QTimer>
#include <algorithm>

namespace {

constexpr QChar kPonto = QLatin1Char('.');

// Builds the format pattern: 2 decimals with thousands give "#,##0.00", 0 decimals without give
// "0".
QString figuraNumero(int decimais, bool milhar) {
    QString figura = milhar ? QStringLiteral("#,##0") : QStringLiteral("0");
    if (decimais > 0) figura += kPonto + QString(decimais, QLatin1Char('0'));
    return figura;
}

// QChar::isDigit would also accept digits of other scripts, so the range is compared directly.
bool digitoAscii(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

}  // namespace

TNumEdit::TNumEdit(QWidget* parent) : QLineEdit(parent) {
    QLineEdit::setAlignment(alinhamento_ | Qt::AlignVCenter);
    setText(textoDoValor(0, decimais_));
}

QString TNumEdit::textoDoValor(double valor, int decimais) {
    // Negative zero also compares equal to 0 and is replaced here, so a text such as "-0" does not
    // come back with its sign.
    return formatNumber(valor == 0 ? 0.0 : valor, figuraNumero(decimais, false));
}

// Reads leniently: characters that are neither digits nor the first point are skipped, so
// "1,234.50" gives 1234.5 and "1.2.3" gives 1.23. The minus counts only as the very first
// character. Text without a digit, such as "", "-" or ".", gives 0, as does a failed parse.
double TNumEdit::valorDoTexto(const QString& texto) {
    QString numero;
    bool ponto = false;
    for (const QChar c : texto) {
        if (digitoAscii(c)) {
            numero += c;
        } else if (c == kPonto && !ponto) {
            ponto = true;
            numero += c;
        }
    }
    if (!numero.contains(QRegularExpression(QStringLiteral("[0-9]")))) return 0;
    // Completes a half-typed number before parsing: ".5" becomes "0.5" and "5." becomes "5".
    if (numero.startsWith(kPonto)) numero.prepend(QLatin1Char('0'));
    if (numero.endsWith(kPonto)) numero.chop(1);
    bool ok = false;
    const double valor = parseLocaleFreeNumber(numero, &ok);
    if (!ok) return 0;
    return texto.startsWith(QLatin1Char('-')) ? -valor : valor;
}

void TNumEdit::setAlignment(Qt::Alignment alinhamento) {
    // Only the horizontal part is kept, since paintEvent combines it with vertical centring.
    alinhamento_ = alinhamento & Qt::AlignHorizontal_Mask;
    QLineEdit::setAlignment(alinhamento_ | Qt::AlignVCenter);
    update();
}

// Rewrites the present value with the new number of decimals, limited to 0 to 15: "12.34" becomes
// "12.340" when going from 2 to 3.
void TNumEdit::setDecimals(int decimais) {
    const double valor = Value();
    decimais_ = std::clamp(decimais, 0, 15);
    setValue(valor);
}

void TNumEdit::setShowSeparator(bool mostra) {
    separador_ = mostra;
    update();
}

// The text is the only store, so decimals beyond decimais_ do not survive. With the focus,
// everything is selected so that the next key replaces the value.
void TNumEdit::setValue(double valor) {
    setText(textoDoValor(valor, decimais_));
    if (hasFocus()) selectAll();
}

QString TNumEdit::textoPintado() const {
    return formatNumber(Value(), figuraNumero(decimais_, separador_));
}

bool TNumEdit::dentroDaFaixa() const {
    // Both limits at 0 mean no range at all. One nonzero limit activates both: with a maximum of
    // 100 and the minimum left at 0, -1 is outside, while 0 and 100 are inside.
    if (maximo_ == 0 && minimo_ == 0) return true;
    const double valor = Value();
    return valor <= maximo_ && valor >= minimo_;
}

// ---------------------------------------------------------------------------------------------- keys

void TNumEdit::keyPressEvent(QKeyEvent* evento) {
    vemra::guarded([&] { trataTecla(evento); });
}

void TNumEdit::trataTecla(QKeyEvent* evento) {
    if (evento->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) {
        // Copy, cut and paste, and Ctrl with keys other than letters, go to QLineEdit. Pasted text
        // is therefore not filtered by the key handlers; valorDoTexto reads past what it does not
        // know.
        if (evento->matches(QKeySequence::Copy) || evento->matches(QKeySequence::Paste) ||
            evento->matches(QKeySequence::Cut) || evento->key() < Qt::Key_A || evento->key() > Qt::Key_Z) {
            QLineEdit::keyPressEvent(evento);
        } else {
            recusa();  // other control letters are characters the box does not take
        }
        return;
    }
    const QString texto = evento->text();
    // The empty test must precede at(0), as keys such as the arrows carry no text.
    if (evento->key() == Qt::Key_Backspace || texto.isEmpty() || !texto.at(0).isPrint()) {
        QLineEdit::keyPressEvent(evento);  // moving the caret, Delete, Enter, Tab, Esc
        return;
    }
    const QChar c = texto.at(0);
    if (c == QLatin1Char('-'))
        trocaSinal();
    else if (c == QLatin1Char(',') || c == kPonto)
        separadorDecimal();
    else if (digitoAscii(c))
        digito(c);
    else
        recusa();
}

void TNumEdit::recusa() {
    vemra::bipe();
}

bool TNumEdit::tudoSelecionado() const {
    return hasSelectedText() && selectedText() == text();
}

bool TNumEdit::sinalProtegido() const {
    // The sign stays first: nothing goes in before it.
    return !hasSelectedText() && cursorPosition() == 0 && text().startsWith(QLatin1Char('-'));
}

void TNumEdit::digito(QChar c) {
    if (sinalProtegido()) return;
    if (!hasSelectedText()) {
        const QString atual = text();
        const int ponto = int(atual.indexOf(kPonto));
        const int posicao = cursorPosition();
        // Applies only behind the point once all decimals are there. With 2 decimals and "12.34",
        // typing 9 right after the point drops the 4 and inserts, giving "12.93"; with the caret
        // at the end it beeps instead.
        if (ponto >= 0 && posicao > ponto && atual.size() - ponto - 1 >= decimais_) {
            if (posicao >= atual.size()) {
                recusa();
                return;
            }
            // The last decimal makes room for the new one.
            setText(atual.chopped(1));
            // setText moves the caret to the end, so it has to be put back before inserting.
            setCursorPosition(posicao);
        }
    }
    insert(c);
}

void TNumEdit::separadorDecimal() {
    if (decimais_ == 0) {
        recusa();
        return;
    }
    if (sinalProtegido()) return;
    // Tested before looking for an existing point, because here the separator replaces the whole
    // text and starts a new number.
    if (tudoSelecionado()) {
        insert(kPonto);
        return;
    }
    const int ponto = int(text().indexOf(kPonto));
    if (ponto >= 0) {
        setCursorPosition(ponto + 1);  // only moves behind the separator there is
        return;
    }
    if (hasSelectedText()) del();
    const int posicao = cursorPosition();
    // A point typed inside a whole number must not leave too many decimals behind it. With 2
    // decimals, "1234" and the caret after the 1, the text is cut to "123" and becomes "1.23".
    if (text().size() - posicao > decimais_) {
        setText(text().left(posicao + decimais_));
        setCursorPosition(posicao);
    }
    insert(kPonto);
}

// With everything selected, the minus starts a new negative number. Otherwise it toggles the sign
// and shifts the caret by one, so it stays beside the same digit. A zero value gets no sign.
void TNumEdit::trocaSinal() {
    if (tudoSelecionado()) {
        insert(QStringLiteral("-"));
        return;
    }
    const int posicao = cursorPosition();
    const QString atual = text();
    if (atual.startsWith(QLatin1Char('-'))) {
        setText(atual.mid(1));
        setCursorPosition(std::max(0, posicao - 1));
    } else if (Value() > 0) {
        setText(QLatin1Char('-') + atual);
        setCursorPosition(posicao + 1);
    }
}

// ---------------------------------------------------------------------------------------------- focus, paint

void TNumEdit::focusInEvent(QFocusEvent* evento) {
    QLineEdit::focusInEvent(evento);
    vemra::guarded([this] {
        // Normalises what was left in the box: a lone "-" becomes zero with its decimals.
        setText(textoDoValor(Value(), decimais_));
        selectAll();
    });
}

void TNumEdit::focusOutEvent(QFocusEvent* evento) {
    QLineEdit::focusOutEvent(evento);
    // A window or menu that comes in front is not the operator leaving the box.
    if (evento->reason() == Qt::ActiveWindowFocusReason || evento->reason() == Qt::PopupFocusReason) return;
    vemra::guarded([this] { verificaFaixa(); });
}

void TNumEdit::verificaFaixa() {
    if (dentroDaFaixa()) return;
    if (OnOutOfRange)
        OnOutOfRange();
    else
        vemra::bipe();
    // The focus cannot be taken back while it is moving away; it is, right after.
    QTimer::singleShot(0, this, [this] {
        if (!isVisible() || !isEnabled()) return;
        setFocus(Qt::OtherFocusReason);
        selectAll();
    });
}

// Focused, the box shows the editable text through QLineEdit. Unfocused, it draws the frame itself
// and puts textoPintado inside, so thousands separators never enter text().
void TNumEdit::paintEvent(QPaintEvent* evento) {
    if (hasFocus()) {
        QLineEdit::paintEvent(evento);
        return;
    }
    QPainter p(this);
    QStyleOptionFrame opcao;
    initStyleOption(&opcao);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opcao, &p, this);
    QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &opcao, this);
    const QMargins margens = textMargins();
    area.adjust(2 + margens.left(), margens.top(), -2 - margens.right(), -margens.bottom());
    p.setFont(font());
    p.setPen(isEnabled() ? palette().color(QPalette::Text) : QColor(Qt::gray));
    p.drawText(area, int(alinhamento_ | Qt::AlignVCenter), textoPintado());
}
