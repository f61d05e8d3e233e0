/*
 * Runs the production stop window: asks controle_ whether a stop is open or can be started, shows
 * it full screen, and lets the operator pick a category and then a reason before it may close. The
 * entry screen's calls and the idle detector both end in mostraParada, whose exec() blocks while
 * showEvent builds the tiles and starts the chronometer. Touch and keys meet in the same two click
 * methods, which recolour the tiles and pass the choice to controle_. Closing goes through
 * FormCloseQuery, where controle_ saves the stop or refuses for want of a reason. Logoff sets
 * saindo_, which skips that question.
 */
#include "orders/controleparada.h"

#include "common/clock.h"
#include "common/guard.h"
#include "common/numbers.h"
#include "common/routines.h"
#include "db/error.h"
#include "orders/avisos.h"
#include "orders/ociosidade.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

Q_DECLARE_LOGGING_CATEGORY(lcParada)

TF_ControleParadaProducao* F_ControleParadaProducao = nullptr;

namespace {

const QColor kVermelho(236, 0, 0);
const QColor kVermelhoEscuro(140, 0, 0);
// Ground of a tile that is not chosen, not flashing and does not hold the keys.
const QColor kTile(255, 206, 206);
// Shared by the chosen tile and the chronometer's digits.
const QColor kAmarelo(255, 255, 0);
const QColor kFocoTile(13, 71, 161);        // the tile the keys are on
const QColor kAreaTrabalho(128, 128, 128);  // the flash of a clicked tile
// How long a clicked tile stays in Piscando before it turns to Escolhido.
constexpr int kPiscada = 150;               // milliseconds

QLabel* rotulo(QWidget* pai, int pontos, const QColor& cor = Qt::white) {
    auto* label = new QLabel(pai);
    QFont fonte = label->font();
    fonte.setPointSize(pontos);
    fonte.setBold(true);
    label->setFont(fonte);
    QPalette paleta = label->palette();
    paleta.setColor(QPalette::WindowText, cor);
    label->setPalette(paleta);
    return label;
}

// A plain QWidget does not paint its palette's Window colour unless autoFillBackground is on, so
// both settings are needed for the colour to show.
QWidget* painel(QWidget* pai, const QColor& cor) {
    auto* w = new QWidget(pai);
    w->setAutoFillBackground(true);
    QPalette paleta = w->palette();
    paleta.setColor(QPalette::Window, cor);
    w->setPalette(paleta);
    return w;
}

// A scrolling block of tiles laid out in `colunas` columns, `linhas` of them visible.
QWidget* blocoDeTiles(QWidget* pai, const QString& nome, int colunas, int linhas, QSize tile, QGridLayout** grade) {
    // Width is bounded on both sides, height only from below. With a tile 196 wide and 1 column,
    // the maximum (1 * 200 + 4) and the minimum (196 + 8) are both 204 plus the scroll bar, so the
    // category block has a fixed width. With 3 columns of 198 the block may go from 206 to 610
    // plus the bar. Five rows of 82 ask for at least 5 * 86 + 4 = 434.
    auto* rolagem = new QScrollArea(pai);
    rolagem->setObjectName(nome);
    rolagem->setFrameShape(QFrame::NoFrame);
    // The content widget grows with the area; the grid's top left alignment then keeps a few tiles
    // together in the corner instead of spreading them over the room.
    rolagem->setWidgetResizable(true);
    rolagem->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QWidget* conteudo = painel(rolagem, kVermelhoEscuro);
    *grade = new QGridLayout(conteudo);
    (*grade)->setSpacing(4);
    (*grade)->setContentsMargins(4, 4, 4, 4);
    (*grade)->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    rolagem->setWidget(conteudo);
    // Room for every column when the screen has it; a narrow screen scrolls sideways.
    rolagem->setMaximumWidth(colunas * (tile.width() + 4) + 4 + rolagem->verticalScrollBar()->sizeHint().width());
    rolagem->setMinimumWidth(tile.width() + 8 + rolagem->verticalScrollBar()->sizeHint().width());
    rolagem->setMinimumHeight(linhas * (tile.height() + 4) + 4);
    return rolagem;
}

// The tiles are deleted at once, not later, so this must not run from a signal of a tile it
// deletes. A category click may rebuild the reasons, but not its own block.
void limpa(QGridLayout* grade, std::vector<TileParada*>& tiles) {
    for (TileParada* t : tiles) {
        grade->removeWidget(t);
        delete t;
    }
    // The key handling and the focus moves read these vectors, so no deleted tile may stay in
    // them.
    tiles.clear();
}

}  // namespace

// ---------------------------------------------------------------------------------------------- TileParada

TileParada::TileParada(const ItemParada& item, int numero, QSize tamanho, QWidget* parent)
    : QFrame(parent), item_(item) {
    setFixedSize(tamanho);
    setAutoFillBackground(true);
    setFrameShape(QFrame::Box);
    setCursor(Qt::PointingHandCursor);
    // The arrows, Tab, Enter and the tile's number reach every tile: a gloved hand without a touch screen.
    setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    rotulo_ = new QLabel(item.descricao, this);
    rotulo_->setWordWrap(true);
    rotulo_->setAlignment(Qt::AlignCenter);
    QFont fonte = rotulo_->font();
    fonte.setPointSize(11);
    fonte.setBold(true);
    rotulo_->setFont(fonte);
    layout->addWidget(rotulo_);
    // The number is the key that chooses the tile; 0 means the tile has none and no label is made.
    // It sits outside the layout, floating in the corner, so the description stays centred.
    if (numero > 0) {
        numero_ = new QLabel(QString::number(numero), this);
        numero_->setObjectName(QStringLiteral("numero"));
        fonte.setPointSize(9);
        numero_->setFont(fonte);
        numero_->move(6, 3);
    }
    // Comes last because pinta() colours the labels created above.
    setEstado(Estado::Normal);
}

QString TileParada::texto() const {
    return rotulo_->text();
}

void TileParada::setEstado(Estado estado) {
    estado_ = estado;
    pinta();
}

// The chosen tile is yellow, as after a touch. The tile the keys are on reads from across the room: dark blue with
// white text (a chosen one keeps its yellow) inside a thick black frame.
void TileParada::pinta() {
    QPalette paleta = palette();
    // Focus is read afresh on each paint and not kept in estado_, so a tile can be chosen and hold
    // the keys at the same time.
    const bool foco = hasFocus();
    QColor fundo = estado_ == Estado::Escolhido ? kAmarelo : estado_ == Estado::Piscando ? kAreaTrabalho : kTile;
    QColor texto = estado_ == Estado::Piscando ? QColor(Qt::white) : kVermelhoEscuro;
    if (foco && estado_ == Estado::Normal) {
        fundo = kFocoTile;
        texto = Qt::white;
    }
    paleta.setColor(QPalette::Window, fundo);
    // QFrame draws a plain box in WindowText, so this colour is the frame's. The labels would
    // inherit it from the tile, hence their own palette below: a chosen tile with the keys has
    // dark red text on yellow inside a black frame.
    paleta.setColor(QPalette::WindowText, foco ? QColor(Qt::black) : texto);
    setPalette(paleta);
    QPalette paletaTexto = paleta;
    paletaTexto.setColor(QPalette::WindowText, texto);
    rotulo_->setPalette(paletaTexto);
    if (numero_) numero_->setPalette(paletaTexto);
    setFrameShadow(QFrame::Plain);  // the frame in the text colour, black around the tile with the keys
    setLineWidth(foco ? 6 : 1);
}

// The colours depend on hasFocus(), so both focus events must repaint; otherwise the dark blue
// would stay behind on the tile the keys left.
void TileParada::focusInEvent(QFocusEvent* evento) {
    QFrame::focusInEvent(evento);
    pinta();
}

void TileParada::focusOutEvent(QFocusEvent* evento) {
    QFrame::focusOutEvent(evento);
    pinta();
}

// Counts as a click only when the left button is released inside the tile, so a finger that slides
// off cancels the touch. The signal is emitted from the tile's own event handler: what answers it
// must not delete this tile.
void TileParada::mouseReleaseEvent(QMouseEvent* evento) {
    QFrame::mouseReleaseEvent(evento);
    if (evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint())) emit clicado();
}

// ---------------------------------------------------------------------------------------------- the window

TF_ControleParadaProducao::TF_ControleParadaProducao(QWidget* parent, ControleParada::Relogio horaServidor,
                                                     std::function<qint64()> relogioOcioso)
    : TF_Single_Form5(parent), controle_(mainDatabase(), std::move(horaServidor)) {
    setObjectName(QStringLiteral("F_ControleParadaProducao"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setSizeGripEnabled(false);
    // B_LogoffClick ends the application through this callable and not by a direct call, so
    // another ending can be put in its place.
    encerraAplicacao = [this] { EncerraProcessos(); };

    B_Logoff = Panel_ToolBar->adicionaBotao(QStringLiteral("B_Logoff"), Figura::Chave, B_Sair);
    SpeedButton1 = Panel_ToolBar->adicionaBotao(QStringLiteral("SpeedButton1"), Figura::Sair, B_Sair);
    B_Sair->hide();  // "&Voltar" is SpeedButton1's
    vemra::on(B_Logoff, &QToolButton::clicked, this, [this] { B_LogoffClick(); });
    vemra::on(SpeedButton1, &QToolButton::clicked, this, [this] { close(); });

    auto* corpo = new QVBoxLayout(Corpo);
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->setSpacing(0);
    QWidget* cabecalho = painel(Corpo, kVermelho);
    auto* linhas = new QGridLayout(cabecalho);
    linhas->setContentsMargins(16, 8, 16, 8);
    lblTitulo = rotulo(cabecalho, 24);
    linhas->addWidget(lblTitulo, 0, 0, 1, 2);
    lblCronometro = rotulo(cabecalho, 40, kAmarelo);
    lblCronometro->setObjectName(QStringLiteral("lblCronometro"));
    lblCronometro->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblCronometro->setText(QStringLiteral("00:00:00"));
    linhas->addWidget(lblCronometro, 0, 2);
    lblOperador = rotulo(cabecalho, 14);
    lblEstacao = rotulo(cabecalho, 14);
    lblLinha = rotulo(cabecalho, 14);
    lblParadoDesde = rotulo(cabecalho, 14);
    int linha = 1;
    // The order of this list fixes the order of titulos_, and retraduz() assigns its texts by the
    // same index. A new row needs its text at the same position there.
    for (QLabel* valor : {lblOperador, lblEstacao, lblLinha, lblParadoDesde}) {
        titulos_.push_back(rotulo(cabecalho, 14));
        linhas->addWidget(titulos_.back(), linha, 0);
        linhas->addWidget(valor, linha++, 1, 1, 2);
    }
    linhas->setColumnStretch(1, 1);
    corpo->addWidget(cabecalho);

    QWidget* escolha = painel(Corpo, kVermelhoEscuro);
    auto* blocos = new QHBoxLayout(escolha);
    blocos->setContentsMargins(16, 12, 16, 12);
    blocos->setSpacing(16);
    DBCtrlGrid1 = blocoDeTiles(escolha, QStringLiteral("DBCtrlGrid1"), 1, 5, {196, 82}, &gradeCategorias_);
    DBCtrlGrid2 = blocoDeTiles(escolha, QStringLiteral("DBCtrlGrid2"), 3, 5, {198, 82}, &gradeMotivos_);
    blocos->addWidget(DBCtrlGrid1);
    blocos->addWidget(DBCtrlGrid2, 1);
    blocos->addStretch(0);
    corpo->addWidget(escolha, 1);

    // Only created here: showEvent starts it, FormCloseQuery and EncerraProcessos stop it.
    cronoTimer = new vemra::ClockTimer(this);
    cronoTimer->setInterval(1000);
    vemra::on(cronoTimer, &vemra::ClockTimer::timeout, this, [this] { cronoTimerTimer(); });
    TimerOcioso = new DetectorOciosidade(this, std::move(relogioOcioso));
    vemra::on(TimerOcioso, &DetectorOciosidade::ocioso, this, [this] { TimerOciosoTimer(); });

    // Must follow the creation of the labels and buttons, whose texts it sets. The qualified name
    // says which version runs, as a constructor does not dispatch to derived classes.
    TF_ControleParadaProducao::retraduz();
}

// The idle watch leaves the application with the window (the detector is its child).
TF_ControleParadaProducao::~TF_ControleParadaProducao() {
    TimerOcioso->remove();
    // Cleared only when it still points here, so a window that has since taken the global's place
    // keeps it.
    if (F_ControleParadaProducao == this) F_ControleParadaProducao = nullptr;
}

void TF_ControleParadaProducao::retraduz() {
    TF_Single_Form5::retraduz();
    setWindowTitle(tr("Estação de Trabalho Parada"));
    lblTitulo->setText(tr("Estação de Trabalho Parada"));
    B_Logoff->setText(tr("&Logoff"));
    B_Logoff->setToolTip(tr("Logoff na aplicação"));
    SpeedButton1->setText(tr("&Voltar"));
    SpeedButton1->setToolTip(tr("Fechar a tela"));
    B_Sair->setText(tr("&Voltar"));
    const QStringList titulos{tr("Operador"), tr("Estação de Trabalho"), tr("Linha de Produção"), tr("Parado desde")};
    for (size_t i = 0; i < titulos_.size(); ++i) titulos_[i]->setText(titulos[int(i)] + QLatin1Char(':'));
}

// ---------------------------------------------------------------------------------------------- the entry screen's
// calls

QWidget* TF_ControleParadaProducao::donoDosAvisos() const {
    // The warnings can come while the stop window is hidden and another window is in front, so the
    // box goes over the active one, and over the parent when the application has none active.
    QWidget* ativa = QApplication::activeWindow();
    return ativa ? ativa : parentWidget();
}

// The order matters. The idle interval is read after controle_ has taken the program and line, and
// the detector is installed before mostraParada, which does not return until the stop window
// closes.
void TF_ControleParadaProducao::gerenciarParada(TPrograma programa, double idLinhaProducao) {
    const bool aberta = controle_.gerenciarParada(programa, idLinhaProducao);
    TimerOcioso->setIntervalo(controle_.intervaloOcioso());
    TimerOcioso->instala();
    if (aberta) mostraParada();
}

// A change of line is also reported to the detector as activity of the operator.
void TF_ControleParadaProducao::atualizaLinhaProducao(double idLinhaProducao) {
    controle_.atualizaLinhaProducao(idLinhaProducao);
    TimerOcioso->atividade();
}

void TF_ControleParadaProducao::setIdTabelaPCP(double idTabelaPcp) {
    controle_.setIdTabelaPCP(idTabelaPcp);
}

// The stop asked for by the operator: unlike the idle one, it says so when there is no active
// order.
void TF_ControleParadaProducao::ativaParadaProducao() {
    switch (controle_.paradaManual()) {
        case ControleParada::Inicio::SemOrdemAtiva:
            aviso(donoDosAvisos(), tr("ATENÇÃO! Não existe Ordem de Produção Ativa."));
            break;
        case ControleParada::Inicio::Falhou:
            aviso(donoDosAvisos(), tr("Erro na inserção da Parada!"));
            break;
        case ControleParada::Inicio::Registrada:
            mostraParada();
            break;
    }
}

void TF_ControleParadaProducao::TimerOciosoTimer() {
    // With the window showing, a stop is already under way; going on would ask controle_ for a
    // second one and enter exec() again on the same dialog.
    if (isVisible()) return;
    switch (controle_.paradaOciosa()) {
        // Nobody asked for this stop, so an idle station without an active order gets no message.
        case ControleParada::Inicio::SemOrdemAtiva:
            break;
        case ControleParada::Inicio::Falhou:
            aviso(donoDosAvisos(), tr("Erro na inserção da Parada!"));
            break;
        case ControleParada::Inicio::Registrada:
            mostraParada();
            break;
    }
}

// ---------------------------------------------------------------------------------------------- the stop

void TF_ControleParadaProducao::mostraParada() {
    if (!controle_.parada()) return;
    const RegistroParada& p = *controle_.parada();
    lblOperador->setText(p.operador);
    lblEstacao->setText(p.descricaoEstacaoTrabalho);
    lblLinha->setText(p.descricaoLinhaProducao);
    lblParadoDesde->setText(formatDateTime(p.dataHoraInicio));
    // A logoff leaves this set; still true, it would let the window close without asking for the
    // reason or saving the stop.
    saindo_ = false;
    setWindowState(windowState() | Qt::WindowMaximized);
    // Blocks until the window closes. The labels are filled before it, the tiles by showEvent as
    // it opens.
    exec();
}

void TF_ControleParadaProducao::showEvent(QShowEvent* evento) {
    TF_Single_Form5::showEvent(evento);
    // Qt does not support exceptions leaving an event handler, so the reads that can throw run
    // inside the guard.
    vemra::guarded([this] {
        // The window may be shown more than once; the tiles of the last time go first, or they
        // would pile up.
        limpa(gradeCategorias_, categorias_);
        const std::vector<ItemParada> itens = controle_.categorias();
        for (size_t i = 0; i < itens.size(); ++i) {
            // Only the first nine tiles get a number, one for each key from 1 to 9: index 8 shows
            // 9, index 9 shows none. The object name counts from 0.
            auto* tile = new TileParada(itens[i], i < 9 ? int(i) + 1 : 0, {196, 82}, gradeCategorias_->parentWidget());
            tile->setObjectName(QStringLiteral("Categoria%1").arg(i));
            connect(tile, &TileParada::clicado, this,
                    [this, tile] { vemra::guarded([&] { lblDescricaoCategoriaParadaClick(tile); }); });
            gradeCategorias_->addWidget(tile, int(i), 0);
            tile->show();  // at once: the keys go to the first tile now
            categorias_.push_back(tile);
        }
        // The reasons of the first category are on view from the start, though no tile is yellow
        // yet. Without categories, the reasons are asked for with id 0.
        mostraMotivos(itens.empty() ? 0 : itens.front().id);
        focaTile(categorias_, 0);
        cronoTimer->start();
    });
}

// Deletes and rebuilds the reason tiles, so pointers to the old ones end here and the new ones
// start as Normal.
void TF_ControleParadaProducao::mostraMotivos(double idCategoria) {
    limpa(gradeMotivos_, motivos_);
    const std::vector<ItemParada> itens = controle_.motivos(idCategoria);
    for (size_t i = 0; i < itens.size(); ++i) {
        auto* tile = new TileParada(itens[i], i < 9 ? int(i) + 1 : 0, {198, 82}, gradeMotivos_->parentWidget());
        tile->setObjectName(QStringLiteral("Motivo%1").arg(i));
        connect(tile, &TileParada::clicado, this,
                [this, tile] { vemra::guarded([&] { lblDescricaoMotivoClick(tile); }); });
        // Fills row by row, three to a row: index 4 goes to row 1, column 1. teclaNosTiles counts
        // on the same three columns.
        gradeMotivos_->addWidget(tile, int(i) / 3, int(i) % 3);
        tile->show();
        motivos_.push_back(tile);
    }
}

void TF_ControleParadaProducao::efeitoBotoes(TileParada* tile) {
    // A short flash, then yellow: the operator sees which tile took the touch.
    tile->setEstado(TileParada::Estado::Piscando);
    // A reason tile can be deleted within the 150 ms when the category changes, hence the
    // QPointer. The state is checked too: if A is clicked and B 100 ms later, A is back to Normal,
    // and its timer must not turn it yellow beside B.
    QPointer<TileParada> alvo(tile);
    vemra::ClockTimer::singleShot(kPiscada, this, [alvo] {
        if (alvo && alvo->estado() == TileParada::Estado::Piscando) alvo->setEstado(TileParada::Estado::Escolhido);
    });
}

void TF_ControleParadaProducao::lblDescricaoCategoriaParadaClick(TileParada* tile) {
    // Resets the whole block, the clicked tile included, before the flash, so at most one category
    // ends up yellow.
    for (TileParada* t : categorias_) t->setEstado(TileParada::Estado::Normal);
    efeitoBotoes(tile);
    controle_.escolheCategoria(tile->item().id);
    mostraMotivos(tile->item().id);  // the reasons of the new category, none chosen
}

void TF_ControleParadaProducao::lblDescricaoMotivoClick(TileParada* tile) {
    for (TileParada* t : motivos_) t->setEstado(TileParada::Estado::Normal);
    efeitoBotoes(tile);
    controle_.escolheMotivo(tile->item().id);
}

void TF_ControleParadaProducao::focaTile(const std::vector<TileParada*>& tiles, int indice) {
    // Callers pass the result of plain arithmetic and leave the bounds to this line. Up from
    // reason 1 gives 1 - 3 = -2, and down from 4 among six gives 7: both leave the keys where they
    // are.
    if (indice < 0 || indice >= int(tiles.size())) return;
    TileParada* tile = tiles[size_t(indice)];
    tile->setFocus(Qt::OtherFocusReason);
    // The block scrolls to the tile the keys went to.
    for (QWidget* w = tile->parentWidget(); w; w = w->parentWidget())
        if (auto* rolagem = qobject_cast<QScrollArea*>(w)) {
            rolagem->ensureWidgetVisible(tile);
            break;
        }
}

// A tile chosen by key is chosen as by touch. A chosen category hands the keys to its reasons; a chosen reason
// leaves them on it, and "&Voltar" (Alt+V or Esc) ends the stop.
void TF_ControleParadaProducao::escolhe(TileParada* tile) {
    // A tile does not know its block; being found in categorias_ is what makes it a category.
    const bool categoria = std::find(categorias_.begin(), categorias_.end(), tile) != categorias_.end();
    if (categoria) {
        lblDescricaoCategoriaParadaClick(tile);
        // Must come after the click, which has just replaced the tiles in motivos_. With no
        // reasons, the keys stay where they were.
        focaTile(motivos_, 0);
    } else {
        lblDescricaoMotivoClick(tile);
        // A number key can choose a reason other than the one with the keys, so they are moved to
        // it.
        tile->setFocus(Qt::OtherFocusReason);
    }
}

// True means the key was used up, even when nothing moved; false hands it on to the form's own
// handling.
bool TF_ControleParadaProducao::teclaNosTiles(int tecla, TileParada* tile) {
    const auto posicao = [](const std::vector<TileParada*>& tiles, TileParada* t) {
        const auto it = std::find(tiles.begin(), tiles.end(), t);
        return it == tiles.end() ? -1 : int(it - tiles.begin());
    };
    const int categoria = posicao(categorias_, tile);
    const int motivo = posicao(motivos_, tile);
    const std::vector<TileParada*>& bloco = categoria >= 0 ? categorias_ : motivos_;
    const int aqui = categoria >= 0 ? categoria : motivo;
    const int colunas = categoria >= 0 ? 1 : 3;
    if (tecla >= Qt::Key_1 && tecla <= Qt::Key_9) {
        // Key 4 gives n = 3, the fourth tile of the block that has the keys. A number beyond the
        // last tile does nothing but is still used up.
        const int n = tecla - Qt::Key_1;
        if (n < int(bloco.size())) escolhe(bloco[size_t(n)]);
        return true;
    }
    switch (tecla) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            escolhe(tile);
            return true;
        case Qt::Key_Up:
            focaTile(bloco, aqui - colunas);
            return true;
        case Qt::Key_Down:
            focaTile(bloco, aqui + colunas);
            return true;
        case Qt::Key_Left:
            // Reasons 0, 3, 6 and so on are in the first column, and from there the keys leave for
            // the categories. On a category, Left goes to the one before it. When no category
            // matches the chosen one, the first is taken.
            if (categoria < 0 && aqui % colunas == 0) {
                // Back to the category whose reasons these are.
                int volta = 0;
                for (size_t i = 0; i < categorias_.size(); ++i)
                    if (categorias_[i]->item().id == controle_.categoriaEscolhida()) volta = int(i);
                focaTile(categorias_, volta);
            } else {
                focaTile(bloco, aqui - 1);
            }
            return true;
        case Qt::Key_Right:
            // From any category the keys go to the first reason. Reason 2 has 2 % 3 = 2, the last
            // column, so Right stays there and does not wrap to the next row.
            if (categoria >= 0)
                focaTile(motivos_, 0);
            else if (aqui % colunas < colunas - 1)
                focaTile(bloco, aqui + 1);
            return true;
        default:
            return false;
    }
}

bool TF_ControleParadaProducao::FormKeyDown(QKeyEvent* tecla, QWidget* controle) {
    // Keys of the numeric pad carry this modifier; without removing it, its digits and Enter would
    // not reach the tiles. Combinations with Alt, Ctrl or Shift go to the base form.
    const Qt::KeyboardModifiers mods = tecla->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::NoModifier) {
        auto* tile = qobject_cast<TileParada*>(controle);
        // A number with the keys nowhere in particular chooses a category.
        if (!tile && tecla->key() >= Qt::Key_1 && tecla->key() <= Qt::Key_9 && !categorias_.empty())
            tile = categorias_.front();
        if (tile && teclaNosTiles(tecla->key(), tile)) return true;
    }
    return TF_Single_Form5::FormKeyDown(tecla, controle);
}

void TF_ControleParadaProducao::cronoTimerTimer() {
    // Only a display: a clock that cannot be read now is read again at the next tick.
    try {
        lblCronometro->setText(controle_.cronometro());
    } catch (const vemra::Error& e) {
        // Logged and not shown in a box, which would come back every second while the clock cannot
        // be read.
        qCWarning(lcParada) << "chronometer:" << e.message();
    }
}

bool TF_ControleParadaProducao::FormCloseQuery() {
    // Set by EncerraProcessos: the application is ending and the stop is left open, so nothing is
    // asked or saved.
    if (saindo_) return true;
    // Only a missing reason holds the window open. When the save fails, the operator is told and
    // the window closes all the same.
    switch (controle_.encerra()) {
        case ControleParada::Fechamento::FaltaMotivo:
            aviso(this, tr("ATENÇÃO! É obrigatório informar o motivo da parada!"));
            return false;
        case ControleParada::Fechamento::Falhou:
            erro(this, tr("Erro ao gravar o motivo da parada!"));
            break;
        case ControleParada::Fechamento::Gravada:
            break;
    }
    // Reached only when the window will close; after a refusal the chronometer goes on running.
    cronoTimer->stop();
    return true;
}

// ---------------------------------------------------------------------------------------------- logoff

void TF_ControleParadaProducao::B_LogoffClick() {
    // The stop stays open: it is offered again when the station starts next time.
    if (!confirma(this, tr("Confirma o Logoff da Aplicação?"))) return;
    encerraAplicacao();
}

void TF_ControleParadaProducao::EncerraProcessos() {
    // Only this application ends: every window of it closes without its closing questions, and the host's
    // application leaves its event loops (the open stop is found again at the next start).
    saindo_ = true;
    cronoTimer->stop();
    // Without the watch, no idle stop can open the window again while the application is ending.
    TimerOcioso->remove();
    // Only tells the event loops to leave; the lines below still run before control returns to
    // them.
    QCoreApplication::exit(0);
    for (QWidget* janela : QApplication::topLevelWidgets())
        if (janela->isVisible()) janela->hide();
}
