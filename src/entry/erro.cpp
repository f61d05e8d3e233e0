#include "entry/erro.h"

#include "common/routines.h"
#include "db/database.h"
#include "db/error.h"
#include "db/query.h"
#include "entry/inconsistencia.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

TF_Erro* F_Erro = nullptr;

namespace {

// The user's text of a database error, as the database words it.
const QString kMensagemErro = QStringLiteral("select vemra.pkg_erro__mensagem_erro(:1) mensagem");
// The inconsistencies of an accounting posting: cleared, written again from what the error brought along (a JSON
// list), made into the list to show, and cleared once shown.
const QString kZeraInconsistencias =
    QStringLiteral("SELECT VEMRA_FIS.PKG_INCONSISTENCIA_CONTABIL__zera_inconsistencia()");
const QString kInsereInconsistenciasPendentes = QStringLiteral(
    "INSERT INTO VEMRA_FIS.INCONSISTENCIA_PENDENTE (CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, "
    "DOCUMENTO, DESCRICAO_ERRO) "
    "SELECT CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO "
    "FROM json_populate_recordset(NULL::VEMRA_FIS.INCONSISTENCIA_PENDENTE, "
    "CAST(:INCONSISTENCIAS AS json))");
const QString kGravaInconsistencias =
    QStringLiteral("SELECT VEMRA_FIS.PKG_INCONSISTENCIA_CONTABIL__grava_inconsistencia()");
const QString kApagaInconsistencias = QStringLiteral("DELETE FROM VEMRA_FIS.INCONSISTENCIA_CONTABILIZACAO");

}  // namespace

namespace {

struct Mensagem {
    QString texto;
    QString tecnica;
    QString detalhe;  // the database's detail (an accounting error's inconsistencies)
};

Mensagem mensagemDe(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const db::DatabaseError& e) {
        return {e.message(), e.technicalText(), e.detail()};
    } catch (const vemra::Error& e) {
        return {e.message(), e.technicalText(), {}};
    } catch (const std::exception& e) {
        const QString text = QString::fromLocal8Bit(e.what());
        return {text, text, {}};
    } catch (...) {
        return {QStringLiteral("Erro desconhecido."), QStringLiteral("Erro desconhecido."), {}};
    }
}

// The inconsistencies an accounting error carries in its detail (a JSON array of rows); empty when it carries
// none.
QString inconsistenciasDe(const QString& detalhe) {
    QJsonParseError erro{};
    const QJsonDocument documento = QJsonDocument::fromJson(detalhe.toUtf8(), &erro);
    if (erro.error != QJsonParseError::NoError || !documento.isArray() || documento.array().isEmpty()) return {};
    return detalhe;
}

// After the window, a db::Transaction whose failed transaction the window ended gets a stand-in to finish, so
// that its remaining statements do not commit one by one.
struct DevolveAoDono {
    db::Database* banco;
    ~DevolveAoDono() {
        try {
            if (banco) banco->standInForOwner();
        } catch (const vemra::Error&) {
        }
    }
};

}  // namespace

TF_Erro::TF_Erro(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("F_Erro"));
    setModal(true);
    resize(520, 260);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 14);
    auto* icone = new QLabel(this);
    icone->setObjectName(QStringLiteral("Image1"));
    icone->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(64, 64));
    icone->setAlignment(Qt::AlignTop);
    layout->addWidget(icone);
    auto* coluna = new QVBoxLayout;
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setStyleSheet(QStringLiteral("background: transparent;"));
    QFont fonte = Memo1->font();
    fonte.setPointSize(11);
    Memo1->setFont(fonte);
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    coluna->addWidget(Memo1, 1);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(tr("&OK"));
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setMinimumSize(90, 30);
    SpeedButton1->setStyleSheet(QStringLiteral("QToolButton { color: navy; font-weight: bold; }"));
    coluna->addWidget(SpeedButton1, 0, Qt::AlignRight);
    layout->addLayout(coluna, 1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Copiarinformaestcnicas1 = PopupMenu1->addAction(tr("Copiar informações técnicas"));
    Copiarinformaestcnicas1->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
    Fechar1 = PopupMenu1->addAction(tr("Fechar"));
    Fechar1->setObjectName(QStringLiteral("Fechar1"));
    Fechar1->setShortcut(QKeySequence(Qt::Key_Return));
    addAction(Fechar1);

    connect(Memo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(Memo1->mapToGlobal(at)); });
    connect(Copiarinformaestcnicas1, &QAction::triggered, this, [this] { Copiarinformaestcnicas1Click(); });
    connect(Fechar1, &QAction::triggered, this, &QDialog::accept);
    connect(SpeedButton1, &QToolButton::clicked, this, &QDialog::accept);
}

void TF_Erro::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QLinearGradient fundo(0, 0, 0, height());
    fundo.setColorAt(0, Qt::white);
    fundo.setColorAt(1, QColor(0xE8, 0xEE, 0xF6));
    painter.fillRect(rect(), fundo);
    painter.setPen(QColor(0x1F, 0x3A, 0x6B));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

QString TF_Erro::informacoesTecnicas() const {
    // The memo's text is taken the way the memo gives it, each of its lines ended by a line break, and is then
    // one more item of the list: a two-line message gives seven lines in all.
    QString memo;
    for (const QString& linha : Memo1->toPlainText().split(QLatin1Char('\n'))) memo += linha + QLatin1Char('\n');
    const QStringList itens{QStringLiteral("****** Mensagem Exibida ******"), memo, QString(),
                            QStringLiteral("****** Mensagem Técnica ******"), sMensagemTecnica};
    QString texto;
    for (const QString& item : itens) texto += item + QLatin1Char('\n');
    return texto;
}

void TF_Erro::Copiarinformaestcnicas1Click() {
    QGuiApplication::clipboard()->setText(informacoesTecnicas());
}

void TF_Erro::mostra(const QString& texto) {
    Memo1->setPlainText(texto);
    if (const QScreen* tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
    SpeedButton1->setFocus();
    exec();
}

void TF_Erro::Translate(QObject*, std::exception_ptr error) noexcept {
    try {
        const Mensagem mensagem = mensagemDe(error);
        db::Database* banco = db::Database::find(db::kMainDatabase);
        const DevolveAoDono devolve{banco};
        // A failed transaction can no longer be used, not even to translate the message: ending it lets the
        // window ask the database and the screen go on working. An owner still running learns of it and
        // refuses to commit.
        if (banco) {
            try {
                banco->endFailedTransaction();
            } catch (const vemra::Error&) {
            }
        }
        sMensagemTecnica = mensagem.tecnica;
        if (mensagem.texto.contains(QLatin1String("CTB_ONLINE"))) {
            contabilizacaoOnline(inconsistenciasDe(mensagem.detalhe));
            return;
        }
        QString texto = mensagem.texto;
        if (banco && banco->connected()) {
            try {
                db::Query q(*banco);
                q.setSql(kMensagemErro);
                q.bind(QStringLiteral("1"), mensagem.texto);
                q.open();
                if (!q.isEmpty()) texto = q.field(QStringLiteral("mensagem")).asString();
            } catch (const vemra::Error&) {
                texto = mensagem.texto;
            }
        }
        mostra(texto);
    } catch (...) {
        qWarning("the error window could not show an error");
    }
}

void TF_Erro::contabilizacaoOnline(const QString& inconsistencias) noexcept {
    db::Database* banco = db::Database::find(db::kMainDatabase);
    try {
        if (!banco) throw vemra::Error(QStringLiteral("Conexão não disponível."));
        if (!inconsistencias.isEmpty()) {
            // The posting's transaction was undone with the inconsistencies it wrote; the error brought them
            // along. They replace what the session still holds as pending, so none is listed twice.
            banco->execute(kZeraInconsistencias);
            banco->execute(kInsereInconsistenciasPendentes, {{QStringLiteral("INCONSISTENCIAS"), inconsistencias}});
        }
        banco->execute(kGravaInconsistencias);
        std::exception_ptr falha;
        try {
            TF_ProcessarContabilizacaoInconsistencia tela(parentWidget());
            tela.Q_Inconsistencia->close();
            tela.Q_Inconsistencia->open();
            if (!tela.Q_Inconsistencia->isEmpty()) tela.exec();
        } catch (...) {
            falha = std::current_exception();
        }
        // Whatever happened to the list, the inconsistencies of this posting are cleared.
        banco->execute(kZeraInconsistencias);
        banco->execute(kApagaInconsistencias);
        if (falha) std::rethrow_exception(falha);
    } catch (const vemra::Error& e) {
        // The inconsistency list could not be shown: the operator still learns what failed.
        mostra(sMensagemTecnica.isEmpty() ? e.message() : sMensagemTecnica);
    } catch (...) {
        qWarning("the accounting inconsistency list failed");
    }
}
