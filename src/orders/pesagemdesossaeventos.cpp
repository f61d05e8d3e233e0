/*
 * Runs the order entry screen on top of dados_, which holds the queries and the rules while this
 * code moves values between it and the widgets. The first showing fills the line and stage lists
 * and makes a first search. A choice of line, stage or date then goes through B_LocalizaClick to
 * localiza, which copies the date and the state filters into dados_, runs the search and adapts
 * the buttons and columns to its answer. The order actions ask dados_ for a verdict, show the
 * matching message and, where the list may have changed, call localiza again. The flags buscando_
 * and buscaAoFecharCalendario_ keep focus changes and calendar browsing from causing extra
 * messages or searches.
 */
#include "orders/pesagemdesossa.h"

#include "common/clock.h"
#include "common/guard.h"
#include "common/numbers.h"
#include "common/routines.h"
#include "forms/verificasenha.h"
#include "orders/avisos.h"
#include "orders/controleparada.h"
#include "orders/gradeordens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <memory>

// The entry screen's events: showing it, choosing line, stage and date, the search and the order actions.

namespace {
QString inteiro(const QVariant& v) {
    return formatNumber(v.toDouble(), QStringLiteral("0"));
}
}  // namespace

// ---------------------------------------------------------------------------------------------- showing

void TF_PesagemDesossa::showEvent(QShowEvent* evento) {
    // Qt sends a show event at every showing, so mostrou_ limits the set-up to the first. The flag
    // is raised before FormShow runs, so another show event during its messages does not start it
    // again.
    TCF_PesagemDesossa::showEvent(evento);
    if (mostrou_) return;
    mostrou_ = true;
    vemra::guarded([this] { FormShow(); });
}

// preparaTela has to come first: the line list and AjustaTelaLinha both read what dados_ holds.
void TF_PesagemDesossa::FormShow() {
    dados_.preparaTela();
    preencheLinhas();
    AjustaTelaLinha();

    {
        // With the signals blocked, setting today's date notifies no slot. The first search is the
        // explicit call below, whose result decides whether the set-up goes on.
        const QSignalBlocker silencio(AdrockDateTimeEdit1);
        AdrockDateTimeEdit1->setDate(vemra::localNow().date());
    }
    if (!localiza()) return;

    // The setting stays in dados_ as well as steering this screen. With the value 1 the closing
    // button is hidden, the first legend reads "Programado" and the legend of started orders
    // appears.
    dados_.v_utiliza_rendimento = BuscaConfiguracao("utiliza_rendimento");
    const bool rendimento = valorIgual(dados_.v_utiliza_rendimento, 1);
    B_Encerra->setVisible(!rendimento);
    // The "Situação" column follows the kind of line (the list's rule after every search), the first showing
    // included: it does not depend on yield control.
    Label7->setText(rendimento ? tr("Programado") : tr("Pendente"));
    Label4->setVisible(rendimento);
    // The search above filled the list before the setting was read, so the visible rows are
    // painted again.
    cxGrid1->visao()->viewport()->update();

    // The keys start in the list of orders: the arrows move through them and Enter opens the station.
    cxGrid1->visao()->setFocus(Qt::OtherFocusReason);

    // isVisibleTo(this) tells whether the panel would show along with this screen, so the answer
    // does not depend on the window being on display. The other methods use the same test to know
    // whether stop control is in use.
    pnlParar->setVisible(dados_.utilizaControleParadas());
    if (pnlParar->isVisibleTo(this))
        F_ControleParadaProducao_->gerenciarParada(
            TPrograma::EntradaProducao,
            valorAtual(dados_.Q_LinhaPadrao, QStringLiteral("ID_LINHA_PRODUCAO")).toDouble());
}

// The items are added in row order with none skipped, so an item's index is its row in Q_Linha,
// and DBLookupComboBox2CloseUp relies on that to move the query. Sorting or filtering the items
// here would select the wrong line. Signals are blocked because clearing and refilling change the
// current index.
void TF_PesagemDesossa::preencheLinhas() {
    const QSignalBlocker silencio(DBLookupComboBox2);
    DBLookupComboBox2->clear();
    db::Query& linhas = dados_.Q_Linha;
    const int atual = linhas.row();
    for (int r = 0; r < linhas.recordCount(); ++r)
        DBLookupComboBox2->addItem(linhas.value(r, linhas.fieldIndex(QStringLiteral("DESCRICAO"))).toString());
    DBLookupComboBox2->setCurrentIndex(atual);
}

// Follows the same index-equals-row rule as the line list, this time for cmbProcessosCloseUp. A
// closed query leaves the list empty.
void TF_PesagemDesossa::preencheProcessos() {
    const QSignalBlocker silencio(cmbProcessos);
    cmbProcessos->clear();
    db::Query& processos = dados_.Q_Processo;
    if (!processos.isOpen()) return;
    for (int r = 0; r < processos.recordCount(); ++r)
        cmbProcessos->addItem(
            processos.value(r, processos.fieldIndex(QStringLiteral("DESCRICAO_PROCESSO"))).toString());
    cmbProcessos->setCurrentIndex(processos.row());
}

// Reads the line dados_ is on, so it must run after the line has changed. The stage list is
// refilled even when it is hidden, which leaves no stages of the previous line in it.
void TF_PesagemDesossa::AjustaTelaLinha() {
    const bool etapas = dados_.possuiEtapas();
    lblProcessos->setVisible(etapas);
    cmbProcessos->setVisible(etapas);
    preencheProcessos();
    cxGrid1->setColunaVisivel(QStringLiteral("CODIGO_UNIDADE_MEDIDA"),
                              valorIgual(dados_.linha(QStringLiteral("GERA_MATERIA_PRIMA_PRODUTO")), 1));
    pnlFiltraSituacao->setVisible(dados_.filtro.visivel);
}

// ---------------------------------------------------------------------------------------------- choosing

void TF_PesagemDesossa::DBLookupComboBox2CloseUp(int indice) {
    // Choosing the current line again skips the reload but still searches, so it works as a
    // refresh. For a new line the query moves first, then dados_ takes in the choice, and only
    // then can the widgets and the stop control read the new line.
    if (indice >= 0 && indice != dados_.Q_Linha.row()) {
        dados_.Q_Linha.moveTo(indice);
        dados_.linhaSelecionada();
        AjustaTelaLinha();
        if (pnlParar->isVisibleTo(this)) F_ControleParadaProducao_->atualizaLinhaProducao(dados_.idLinha());
    }
    B_LocalizaClick();
}

// The search runs even if the index is -1 or there is no open stage query; in those cases the
// stage simply stays as it was.
void TF_PesagemDesossa::cmbProcessosCloseUp(int indice) {
    if (indice >= 0 && dados_.Q_Processo.isOpen()) dados_.Q_Processo.moveTo(indice);
    B_LocalizaClick();
}

void TF_PesagemDesossa::AdrockDateTimeEdit1PropertiesChange() {
    // In the calendar the date counts once it is chosen: the days its keys pass on the way are not searched.
    if (calendario_->isVisible()) {
        // eventFilter picks this flag up when the popup hides, so passing over five days in the
        // calendar ends in one search.
        buscaAoFecharCalendario_ = true;
        return;
    }
    B_LocalizaClick();
}

// Returns true when the event must be swallowed. The date box's inner line edit is matched too,
// because events over its text can reach that child before the box.
bool TF_PesagemDesossa::seletorFechado(QObject* alvo, QEvent* evento) {
    const bool linha = alvo == DBLookupComboBox2 || alvo == cmbProcessos;
    const bool data = alvo == AdrockDateTimeEdit1 ||
                      alvo == AdrockDateTimeEdit1->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    if (!linha && !data) return false;
    if (evento->type() == QEvent::Wheel) return true;
    if (evento->type() != QEvent::KeyPress) return false;
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    // Arrow keys can carry the keypad flag, which must not make them look like a modified key.
    const Qt::KeyboardModifiers mods = tecla->modifiers() & ~Qt::KeypadModifier;
    const bool abre = tecla->key() == Qt::Key_F4 || (mods == Qt::AltModifier && tecla->key() == Qt::Key_Down);
    if (data && abre) {
        abreCalendario();
        return true;
    }
    // Alt+Down on the line or stage list leaves here unswallowed, so the combo box can open
    // itself. F4 passes through the default case below for the same reason.
    if (mods != Qt::NoModifier) return false;
    switch (tecla->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            return true;
        // In a closed list these keys would jump to the first or last item, so they are swallowed.
        // In the date box they move the text cursor and are let through.
        case Qt::Key_Home:
        case Qt::Key_End:
            return linha;
        default:
            return false;
    }
}

// The date's calendar, as a click on its arrow opens it.
void TF_PesagemDesossa::abreCalendario() {
    // The arrow is at the right end of the box, whatever the style draws around it.
    QDateEdit* data = AdrockDateTimeEdit1;
    // For a box 120 wide and 24 high this is the point (114, 12).
    const QPointF onde(data->width() - 6, data->height() / 2.0);
    // The pressed-buttons argument follows Qt's convention: the left button is down during the
    // press and no longer down at the release. sendEvent delivers before returning, so the event
    // can live on the stack.
    for (const QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent clique(tipo, onde, data->mapToGlobal(onde), Qt::LeftButton,
                           tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(data, &clique);
    }
}

// Returning true means the key has been dealt with. Enter in the list is consumed even when the
// station cannot be opened, so it does not go on to the base form's handling.
bool TF_PesagemDesossa::FormKeyDown(QKeyEvent* tecla, QWidget* controle) {
    const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
    // Enter on an order opens the station, as "I&niciar" does.
    if (enter && (tecla->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && controle &&
        (controle == cxGrid1->visao() || cxGrid1->visao()->isAncestorOf(controle))) {
        if (btnIniciar->isEnabled()) b_detalheClick();
        return true;
    }
    if (tecla->key() == Qt::Key_F7 && (tecla->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        btnRastreioClick();
        return true;
    }
    return TCF_PesagemDesossa::FormKeyDown(tecla, controle);
}

// Swallowed events stop here, but the calendar's Hide event is only observed and still reaches the
// base class. The flag is cleared before the search is scheduled, so one closing gives one search.
bool TF_PesagemDesossa::eventFilter(QObject* alvo, QEvent* evento) {
    if (seletorFechado(alvo, evento)) return true;
    if (alvo == calendario_ && evento->type() == QEvent::Hide && buscaAoFecharCalendario_) {
        buscaAoFecharCalendario_ = false;
        // Once the calendar is closed and the date has the focus again.
        QTimer::singleShot(0, this, [this] { vemra::guarded([this] { B_LocalizaClick(); }); });
    }
    return TCF_PesagemDesossa::eventFilter(alvo, evento);
}

// Warns once per refused date: leaving the box with the same future date again is silent, while
// another future date warns anew. The silent case still cannot list orders, since localiza makes
// its own check.
void TF_PesagemDesossa::AdrockDateTimeEdit1Exit() {
    if (buscando_) return;  // the search took the focus away, and it checks the date itself
    const QDate escolhida = AdrockDateTimeEdit1->date();
    if (!dados_.dataFutura(escolhida) || escolhida == dataAvisada_) return;
    dataAvisada_ = escolhida;
    erro(this, tr("Data ordem não pode ser maior que a atual !"));
    AdrockDateTimeEdit1->setFocus();
}

// ---------------------------------------------------------------------------------------------- the search

void TF_PesagemDesossa::B_LocalizaClick() {
    {
        // Covers just the base class step, which can take the focus from the date box and so
        // trigger its exit handler. The rollback restores the flag even if that step throws.
        const QScopedValueRollback<bool> buscando(buscando_, true);
        TCF_PesagemDesossa::B_LocalizaClick();
    }
    localiza();
}

// Copies the screen's choices into dados_ at each call, so callers need not do it beforehand. On a
// refusal it returns before the terminal labels and the quantity column are touched.
bool TF_PesagemDesossa::localiza() {
    dados_.dataDesossa = AdrockDateTimeEdit1->date();
    dados_.filtro.programada = chkProgramada->isChecked();
    dados_.filtro.ativa = chkIniciado->isChecked();
    dados_.filtro.desativada = chkEncerrada->isChecked();
    switch (dados_.localiza()) {
        case EntradaProducao::Busca::DataFutura:
            // Recorded here so that leaving the box afterwards does not repeat the message below.
            dataAvisada_ = dados_.dataDesossa;
            erro(this, tr("Data ordem não pode ser maior que a atual !"));
            AdrockDateTimeEdit1->setFocus();
            return false;
        case EntradaProducao::Busca::SemLocal:
            btnIniciar->setEnabled(false);  // nothing listed, nothing to open
            erro(this, mensagemSemLocal());
            return false;
        case EntradaProducao::Busca::Aberta:
            break;
    }
    const bool terminal = dados_.controlaProducaoTerminal();
    lblTerminal->setVisible(terminal);
    txtTerminal->setVisible(terminal);
    txtTerminal->setText(dados_.AliasTerminal);
    // This button's state also decides whether Enter in the list opens the station.
    btnIniciar->setEnabled(!dados_.Q_PesagemDesossa.isEmpty());
    cxGrid1->setColunaVisivel(QStringLiteral("QUANTIDADE"),
                              valorIgual(dados_.linha(QStringLiteral("EXIBIR_QNTD_PROG_ENT_PROD")), 1));
    return true;
}

// Fits the columns to the stage type. Type "D" shows the slaughter date and the plate; type "I"
// groups the rows and shows SITUACAO_OP in place of the three PCP table columns, along with the
// button that deactivates an entry. Other types get the PCP columns and neither extra.
void TF_PesagemDesossa::Q_PesagemDesossaAfterOpen() {
    const QString tipo = dados_.tipoProcesso();
    const bool desossa = tipo == QLatin1String("D");
    cxGrid1->setColunaVisivel(QStringLiteral("DATA_ABATE"), desossa);
    cxGrid1->setColunaVisivel(QStringLiteral("PLACA"), desossa);
    const bool industria = tipo == QLatin1String("I");
    cxGrid1->setAgrupamento(industria ? QStringLiteral("DESC_QUEBRA") : QString());
    cxGrid1->setColunaVisivel(QStringLiteral("ID_TABELA_PCP"), !industria);
    cxGrid1->setColunaVisivel(QStringLiteral("DESCRICAO_TABELA_PCP"), !industria);
    cxGrid1->setColunaVisivel(QStringLiteral("SITUACAO_TABELA_PCP"), !industria);
    cxGrid1->setColunaVisivel(QStringLiteral("SITUACAO_OP"), industria);
    B_EncerrarOP->setVisible(industria);
}

// Keeps the print button and the remarks in step with the current order.
void TF_PesagemDesossa::Q_PesagemDesossaAfterScroll() {
    b_imprime->setEnabled(dados_.podeImprimir());
    memoObservacao->setPlainText(dados_.ordem(QStringLiteral("OBSERVACAO_ORDEM_PRODUCAO")).toString());
}

// ---------------------------------------------------------------------------------------------- actions

void TF_PesagemDesossa::b_detalheClick() {
    // Every outcome, refusals included, leaves the switch with break and reaches the search at the
    // end.
    switch (dados_.podeAbrirEstacao()) {
        case EntradaProducao::Abertura::SemOrdem:
            break;  // nothing to open: the list is read again, it may have orders by now
        case EntradaProducao::Abertura::NaoIniciada:
            aviso(this, tr("Operação não permitida! Esta Ordem de Produção não foi iniciada pelo Controle da "
                           "Produção. "));
            break;
        case EntradaProducao::Abertura::SemLocal:
            erro(this, mensagemSemLocal());
            break;
        case EntradaProducao::Abertura::Permitida: {
            // Calling an empty std::function would throw, so without a factory no window opens.
            if (!criaEstacao) break;
            // The unique_ptr deletes the station when this case ends, before the list is read
            // again, instead of leaving it to its parent until this screen closes.
            const std::unique_ptr<QDialog> estacao(criaEstacao(this));
            estacao->exec();
            break;
        }
    }
    localiza();
}

// The release login comes before any change: if it is not completed, the method ends with the
// order untouched. The name is copied out because the dialog is destroyed at the end of its block,
// before the order is closed.
void TF_PesagemDesossa::B_EncerraClick() {
    if (!dados_.temOrdem()) return;
    QString liberador;
    {
        TF_LoginLiberacaoPesagemDesossa login(this);
        login.exec();
        if (!login.Conected) return;
        liberador = login.Username;
    }
    if (dados_.encerraOrdem(liberador) == EntradaProducao::Encerramento::JaEncerrada)
        aviso(this, tr("Ordem Já Encerrada ou Finalizada Automaticamente!"));
    localiza();
}

// The order number is taken before the change, so the question and the later messages name the
// same order. A changed situation and a successful deactivation both read the list again; the
// other two outcomes return with the list as it is.
void TF_PesagemDesossa::B_EncerrarOPClick() {
    if (!dados_.temOrdem()) return;
    const QString op = inteiro(dados_.ordem(QStringLiteral("ID_TABELA_PCP")));
    if (!confirma(this, tr("Deseja desativar a Entrada da Produção da O.P. ") + op + QStringLiteral(" ? "))) return;
    switch (dados_.desativaEntrada()) {
        case EntradaProducao::Desativacao::SemOrdem:
            return;
        case EntradaProducao::Desativacao::SituacaoAlterada:
            aviso(this,
                  tr("A OP ") + op +
                      tr(" pode ter sido alterada por outro programa e não está com a situação correta! Para "
                         "prosseguir é necessário atualizar a tela."),
                  tr("Atenção!"));
            break;
        case EntradaProducao::Desativacao::NaoIniciada:
            erro(this, tr("Atenção! A O. P. ") + op + tr(" não esta iniciada. Por favor, verifique!"));
            return;
        case EntradaProducao::Desativacao::Desativada:
            break;
    }
    localiza();
}

// The stop control must receive the order id before it is activated. A null id goes in as 0.
void TF_PesagemDesossa::btnPararClick() {
    if (!pnlParar->isVisibleTo(this)) return;
    F_ControleParadaProducao_->setIdTabelaPCP(dados_.ordem(QStringLiteral("ID_TABELA_PCP")).toDouble());
    F_ControleParadaProducao_->ativaParadaProducao();
}

// Also reached by F7. The order list is not searched again when the window closes.
void TF_PesagemDesossa::btnRastreioClick() {
    if (!criaRastreio) return;
    const std::unique_ptr<QDialog> rastreio(criaRastreio(this));
    rastreio->exec();
}

void TF_PesagemDesossa::b_imprimeClick() {
    if (!criaRelatorio) return;
    const std::unique_ptr<QDialog> relatorio(criaRelatorio(this));
    relatorio->exec();
}
