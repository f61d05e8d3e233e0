// The station's keyboard and its small buttons: each routed to the rule it runs.
#include "station/controladorestacao.h"

namespace {
// True for both reader modes, with or without the scale.
bool comLeitor(int modo) {
    return modo == mLeitor || modo == mLeitorBalanca;
}
}  // namespace

void ControladorEstacao::vaiPara(CampoEstacao campo) {
    modos_.fechaPesagem();
    nucleo_.foca(campo);
}

void ControladorEstacao::produto() {
    evento([this] { vaiPara(CampoEstacao::Produto); });
}
void ControladorEstacao::especie() {
    evento([this] { vaiPara(CampoEstacao::Especie); });
}
void ControladorEstacao::tipificacao() {
    evento([this] { vaiPara(CampoEstacao::Tipificacao); });
}
void ControladorEstacao::qualidade() {
    evento([this] { vaiPara(CampoEstacao::Qualidade); });
}
void ControladorEstacao::lote() {
    evento([this] { vaiPara(CampoEstacao::Lote); });
}
void ControladorEstacao::peso() {
    evento([this] { nucleo_.foca(CampoEstacao::Peso); });
}
void ControladorEstacao::produtoEntrou() {
    evento([this] { estado_.tela.chave.marcada = false; });
}

// Returns whether the station took the key; on false the caller may treat it as ordinary input.
bool ControladorEstacao::tecla(int codigo, Qt::KeyboardModifiers modificadores, CampoEstacao foco) {
    // A key of the station's map that arrives while the station is busy is held, and it is the station's.
    const bool daEstacao =
        (codigo >= Qt::Key_F1 && codigo <= Qt::Key_F12) ||
        (codigo == Qt::Key_E && (modificadores & ~Qt::KeypadModifier) == (Qt::ShiftModifier | Qt::ControlModifier));
    if (fila_.retem()) {
        // Other keys are not held, so typing is left to the field that has the focus.
        if (!daEstacao) return false;
        // Captured by value, since the event may run after this method has returned. The key is
        // reported as used before its handling is known.
        evento([this, codigo, modificadores, foco] { teclaDaEstacao(codigo, modificadores, foco); });
        return true;
    }
    bool usada = false;
    // Captured by reference because the result is needed here: this relies on the event running at
    // once when nothing is being held.
    evento([&] { usada = teclaDaEstacao(codigo, modificadores, foco); });
    return usada;
}

bool ControladorEstacao::teclaDaEstacao(int codigo, Qt::KeyboardModifiers modificadores, CampoEstacao foco) {
    ControlesEstacao& t = estado_.tela;
    // Once the lot is closed no key of the map does anything, F1 included.
    if (ordem_.loteEncerrado()) return false;
    // Qt adds the keypad modifier to keys of the numeric pad, which would make the exact
    // comparisons below fail.
    const Qt::KeyboardModifiers mods = modificadores & ~Qt::KeypadModifier;
    // Exact match: Ctrl+Shift+F2 does not count as Ctrl+F2 and acts as plain F2.
    const auto so = [mods](Qt::KeyboardModifier m) { return mods == Qt::KeyboardModifiers(m); };
    switch (codigo) {
        case Qt::Key_F1:
            modos_.abreOuEncerra();
            return true;
        case Qt::Key_F2:
            // When the lot field cannot take the focus, Ctrl+F2 falls through to plain F2 and goes
            // to the product.
            if (so(Qt::ControlModifier) && vista_.podeFocar(CampoEstacao::Lote)) {
                vista_.foca(CampoEstacao::Lote);
                return true;
            }
            vaiPara(CampoEstacao::Produto);
            return true;
        case Qt::Key_F3:
            if (so(Qt::ControlModifier) && vista_.podeFocar(CampoEstacao::Produto)) {
                vista_.foca(CampoEstacao::Produto);
                return true;
            }
            // In the product, lot and label fields F3 is their search.
            if (foco == CampoEstacao::Produto) {
                // With the search switched off the key still counts as used and the focus stays;
                // the lot and label fields behave the same way.
                if (t.buscaProduto) desfecho_ = materia_.buscaProduto();
            } else if (foco == CampoEstacao::Lote) {
                if (t.buscaLote) materia_.buscaLote();
            } else if (foco == CampoEstacao::Etiqueta) {
                if (t.botaoOp) buscaEtiquetasAgrupadas();
            } else {
                vaiPara(CampoEstacao::Especie);
            }
            return true;
        case Qt::Key_F4:
            vaiPara(CampoEstacao::Tipificacao);
            return true;
        case Qt::Key_F5:
            desfecho_ = confirmacao_.confirma(Origem::Botao);
            return true;
        case Qt::Key_F6:
            vaiPara(CampoEstacao::Qualidade);
            return true;
        case Qt::Key_F7:
            nucleo_.foca(CampoEstacao::Peso);
            return true;
        case Qt::Key_F8:
            alternaGancheira();
            return true;
        case Qt::Key_F9:
            vaiParaTara();
            return true;
        case Qt::Key_F10:
            // Alt alone selects the reversal by label; F10 with any other combination reverses the
            // last weighing.
            if (so(Qt::AltModifier))
                estornaEtiqueta();
            else
                estornaUltimaPesagem();
            return true;
        case Qt::Key_F11:
            vaiPara(CampoEstacao::Lote);
            return true;
        case Qt::Key_F12:
            // Only Alt alone changes the mode; otherwise F12 flips the manual label mark, starting
            // from its current state.
            if (so(Qt::AltModifier))
                modos_.paraProducao();
            else
                modos_.marcaEtiquetaManual(!t.etiquetaManual.marcada);
            return true;
        case Qt::Key_E:
            // Outside the reader modes the combination is refused, so that it can still reach the
            // focused field.
            if (mods == (Qt::ShiftModifier | Qt::ControlModifier) && comLeitor(t.modo)) {
                pedeCodigoBarras();
                return true;
            }
            return false;
        default:
            return false;
    }
}

void ControladorEstacao::pedeCodigoBarras() {
    const QString codigo = operador_.pedeTexto(tr("Entrada da Desossa - Código de Barras"), tr("Código de Barras:"));
    // A blank answer starts no reading. Otherwise the text is passed on as typed, spaces included.
    if (!codigo.trimmed().isEmpty()) leituraEtiqueta(codigo);
}
