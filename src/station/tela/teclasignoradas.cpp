// The station's keys that do nothing as things stand: the operator is told why, once per press, in a short notice
// over the weighing panel. What the keys do is the controller's; this only says when one of them did nothing.
#include "station/controladorestacao.h"
#include "station/tela/pesagemdesossadetalhe.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

namespace {

// Removes the marks that give a caption its shortcut letter, so "&Leitor" reads "Leitor" inside a
// sentence. The text is taken by value because remove() edits it in place, and the button's
// caption must not change.
QString semLetra(QString texto) {
    return texto.remove(QLatin1Char('&'));
}

}  // namespace

// A mode outside the list gives an empty name, so callers may pass the current mode without
// checking it.
QString TF_PesagemDesossaDetalhe::nomeModo(int modo) const {
    return modo >= 0 && modo < modos.size() ? semLetra(modos[modo]->text()) : QString();
}

// Returns an empty text when the mode can be chosen. The index must be valid, as it is used
// without a range check. Hidden is tested before disabled because the reasons differ: a hidden
// choice is fixed by the order, a disabled one is not released.
QString TF_PesagemDesossaDetalhe::motivoModo(int modo) const {
    QRadioButton* botao = modos[modo];
    if (!botao->isVisibleTo(this) || !cxRadioGroup1->isVisibleTo(this))
        return tr("O modo de entrada é o da ordem e não é escolhido aqui.");
    if (!botao->isEnabled() || !cxRadioGroup1->isEnabled())
        return tr("O modo %1 não está liberado para este operador ou esta ordem.").arg(nomeModo(modo));
    return {};
}

// An empty result means there is nothing to tell: the key is not one of the station's, or its
// control is available. F2, F3, F4, F6, F7 and F11 reach the default below, and motivoCampo()
// answers for them.
QString TF_PesagemDesossaDetalhe::motivoTecla(const QKeyEvent* tecla) const {
    // The keypad flag is dropped because the modifiers are compared for equality below; left in,
    // it would make an Alt or Ctrl+Shift combination fail to match.
    const Qt::KeyboardModifiers mods = tecla->modifiers() & ~Qt::KeypadModifier;
    const int k = tecla->key();
    const bool daEstacao =
        (k >= Qt::Key_F1 && k <= Qt::Key_F12) || (k == Qt::Key_E && mods == (Qt::ShiftModifier | Qt::ControlModifier));
    if (!daEstacao) return {};
    const ControlesEstacao& t = controlador_->estado().tela;
    // Tested before the single keys, so a closed lot gives the same reason for each of them,
    // whatever state the buttons are in.
    if (controlador_->ordemEntrada().loteEncerrado())
        return tr("Lote de Matéria-Prima já encerrado: as teclas da pesagem não atuam nesta ordem.");
    const QString modo = nomeModo(t.modo);
    // A key counts as working when its button is both shown and enabled; otherwise the given
    // reason is returned.
    const auto indisponivel = [&](const QToolButton* botao, const QString& porque) {
        return botao->isVisibleTo(this) && botao->isEnabled() ? QString() : porque;
    };
    switch (k) {
        case Qt::Key_F1:
            // The button's state decides whether F1 works; the mode only selects the wording when
            // it does not.
            if (SpeedButton10->isEnabled()) return {};
            if (t.modo == mManual) return tr("No modo %1 o peso é digitado: F1 não abre a pesagem.").arg(modo);
            if (t.modo == mLeitor)
                return tr("No modo %1 cada etiqueta é gravada com o seu peso: F1 não abre a pesagem.").arg(modo);
            if (t.modo == mLeitorBalanca) return tr("No modo %1 a pesagem abre com a leitura da etiqueta.").arg(modo);
            // With the button disabled in a mode not named above, the missing order is given as
            // the reason.
            return tr("Escolha uma ordem de produção antes de abrir a pesagem.");
        // The hook rack and the fixed tare are the tare panel's, shown only where the scale weighs.
        case Qt::Key_F8:
            return Panel3->isVisibleTo(this)
                       ? indisponivel(SpeedButton4, tr("A gancheira não é usada no modo %1.").arg(modo))
                       : tr("A gancheira não é usada no modo %1.").arg(modo);
        case Qt::Key_F9:
            return Panel3->isVisibleTo(this)
                       ? indisponivel(SpeedButton2, tr("A tara não é fixada no modo %1.").arg(modo))
                       : tr("A tara não é fixada no modo %1.").arg(modo);
        case Qt::Key_F10:
            // Only Alt alone selects the label reversal; F10 with other modifiers is answered as
            // plain F10.
            if (mods == Qt::AltModifier)
                return indisponivel(btnEstornarEtiquetas, tr("O estorno de etiquetas não está disponível agora."));
            return indisponivel(SpeedButton11, tr("Não há pesagem para estornar agora."));
        case Qt::Key_F12:
            if (mods == Qt::AltModifier)
                return pnlParar->isVisibleTo(this) ? QString() : tr("Esta linha não usa o controle de paradas.");
            // Both the panel and its check box must be shown for a label to be typed.
            return Panel_Etiqueta->isVisibleTo(this) && CheckBox2->isVisibleTo(this)
                       ? QString()
                       : tr("A etiqueta é digitada nos modos Leitor e Leitor e Balança.");
        // Reached only with Ctrl+Shift, since the test at the top lets no other E through.
        case Qt::Key_E:
            return t.modo == mLeitor || t.modo == mLeitorBalanca
                       ? QString()
                       : tr("O código de barras é digitado nos modos Leitor e Leitor e Balança.");
        default:
            return {};
    }
}

// The keys that send the operator to a field: said when the field could not take the keys.
QString TF_PesagemDesossaDetalhe::motivoCampo(const QKeyEvent* tecla, QWidget* antes) const {
    // Meant for after the key has been handled: it works out which field the key leads to and
    // gives a reason only if the focus is not there now.
    const Qt::KeyboardModifiers mods = tecla->modifiers() & ~Qt::KeypadModifier;
    CampoEstacao campo = CampoEstacao::Nenhum;
    switch (tecla->key()) {
        case Qt::Key_F2:
            // Ctrl moves F2 from product to lot, and F3 below from species to product. F11 leads
            // to the lot as well.
            campo = mods == Qt::ControlModifier ? CampoEstacao::Lote : CampoEstacao::Produto;
            break;
        case Qt::Key_F3:
            // In the product, lot and label fields F3 is their search.
            if (campoDe(antes) == CampoEstacao::Produto || campoDe(antes) == CampoEstacao::Lote ||
                campoDe(antes) == CampoEstacao::Etiqueta)
                return {};
            campo = mods == Qt::ControlModifier ? CampoEstacao::Produto : CampoEstacao::Especie;
            break;
        case Qt::Key_F4:
            campo = CampoEstacao::Tipificacao;
            break;
        case Qt::Key_F6:
            campo = CampoEstacao::Qualidade;
            break;
        case Qt::Key_F7:
            campo = CampoEstacao::Peso;
            break;
        case Qt::Key_F11:
            campo = CampoEstacao::Lote;
            break;
        default:
            return {};
    }
    QWidget* alvo = controleDe(campo);
    // The focus may sit on an inner editor of the field, so a focused child counts as arrived. A
    // field without a control gives no reason.
    if (!alvo || alvo->hasFocus() || alvo->isAncestorOf(focusWidget())) return {};
    // A message the key brought up has the keys now: that is what the key did.
    if (QApplication::activeModalWidget()) return {};
    const QString modo = nomeModo(controlador_->estado().tela.modo);
    // Species, grading and quality share the general text in the default branch.
    switch (campo) {
        case CampoEstacao::Produto:
            return tr("O produto não é escolhido no modo %1 nesta ordem.").arg(modo);
        case CampoEstacao::Lote:
            return tr("O lote não é escolhido no modo %1 nesta ordem.").arg(modo);
        case CampoEstacao::Peso:
            return tr("O peso vem da balança ou da etiqueta no modo %1.").arg(modo);
        default:
            return tr("Este campo não está disponível no modo %1.").arg(modo);
    }
}
