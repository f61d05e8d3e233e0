/*
 * Sends the ticked graphic files to a printer port one at a time and reports each outcome in the
 * grid, the memo and the progress bar. A click collects the ticked rows; for each one the stored
 * bytes are read on the interface thread, written to the port on a helper thread, and the delivery
 * is recorded in the database. Grid row r and `arquivos_[r]` are the same file, so rows must not
 * be sorted or removed on one side alone. While the helper writes, a nested event loop keeps
 * handling user events, and `enviando_` is what then holds off a second click or a close.
 */
#include "labels/tela/impressaografenviar.h"

#include "common/guard.h"
#include "common/text.h"
#include "db/values.h"
#include "labels/portaimpressao.h"

#include <QEventLoop>
#include <QHeaderView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTableWidget>
#include <QThread>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>

namespace {

// Column positions: they must match the five columns created in the constructor and the header
// order in `retraduz`.
enum Coluna { cSelecionado, cNome, cId, cPacote, cStatus };

QTableWidgetItem* somenteLeitura(const QString& texto) {
    auto* item = new QTableWidgetItem(texto);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

// Writes the bytes to the port on a thread of its own while the window goes on; rethrows the port's failure.
void enviaSemTravar(const QString& porta, const QByteArray& dados) {
    // An exception cannot cross threads by itself, and one leaving the helper would end the
    // process, so it is carried here. The helper writes it and this thread reads it only after
    // `wait`, so no lock is needed.
    std::exception_ptr falha;
    QEventLoop espera;
    // The lambda uses the parameters and locals by reference; they stay alive because this
    // function does not return before the thread has ended.
    QThread* linha = QThread::create([&] {
        try {
            labels::EnviaParaPorta(porta, dados);
        } catch (...) {
            falha = std::current_exception();
        }
    });
    // The loop belongs to the calling thread, so `finished` arrives as a queued event. A thread
    // that ends before `exec` is entered still stops the loop.
    QObject::connect(linha, &QThread::finished, &espera, &QEventLoop::quit);
    linha->start();
    espera.exec();
    // `finished` is emitted just before the thread really ends; deleting a QThread that is still
    // running would crash.
    linha->wait();
    delete linha;
    if (falha) std::rethrow_exception(falha);
}

}  // namespace

// `banco` is kept by reference and must outlive the dialog; the file list and the port are taken
// over by value.
TF_ImpressaoEtiquetaInternaGRF_Enviar::TF_ImpressaoEtiquetaInternaGRF_Enviar(db::Database& banco,
                                                                             std::vector<labels::ArquivoGrf> arquivos,
                                                                             QString porta, QWidget* parent)
    : TF_Single_Form5(parent), sPorta(std::move(porta)), banco_(banco), arquivos_(std::move(arquivos)) {
    setObjectName(QStringLiteral("F_ImpressaoEtiquetaInternaGRF_Enviar"));
    btnConfirmar = Panel_ToolBar->adicionaBotao(QStringLiteral("btnConfirmar"), Figura::Envia, B_Sair);
    gridArquivos = new QTableWidget(int(arquivos_.size()), 5, Corpo);
    gridArquivos->setObjectName(QStringLiteral("gridArquivos"));
    gridArquivos->verticalHeader()->hide();
    gridArquivos->horizontalHeader()->setStretchLastSection(true);
    gridArquivos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int r = 0; r < int(arquivos_.size()); ++r) {
        const labels::ArquivoGrf& a = arquivos_[size_t(r)];
        auto* marca = new QTableWidgetItem;
        marca->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        marca->setCheckState(Qt::Checked);
        gridArquivos->setItem(r, cSelecionado, marca);
        gridArquivos->setItem(r, cNome, somenteLeitura(a.nome));
        gridArquivos->setItem(r, cId, somenteLeitura(db::numberText(a.id)));
        gridArquivos->setItem(r, cPacote, somenteLeitura(a.pacote));
        gridArquivos->setItem(r, cStatus, somenteLeitura(QString()));
    }
    gridArquivos->resizeColumnsToContents();
    Memo1 = new QPlainTextEdit(Corpo);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    ProgressBar1 = new QProgressBar(Corpo);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setValue(0);
    auto* corpo = new QVBoxLayout(Corpo);
    corpo->addWidget(gridArquivos, 3);
    corpo->addWidget(ProgressBar1);
    corpo->addWidget(Memo1, 2);
    resize(640, 480);
    vemra::on(btnConfirmar, &QToolButton::clicked, this, [this] { btnConfirmarClick(); });
    // Needs the button and the grid to exist, so it comes last. The qualified name shows that a
    // constructor runs this class's version, not an override further down.
    TF_ImpressaoEtiquetaInternaGRF_Enviar::retraduz();
}

void TF_ImpressaoEtiquetaInternaGRF_Enviar::btnConfirmarClick() {
    if (enviando_) return;
    Memo1->clear();
    // The selection is fixed before sending starts, because successful rows are unticked on the
    // way and the grid still takes clicks. With rows 0 and 2 ticked the list is {0, 2} and the
    // progress bar runs from 0 to 2.
    QList<int> linhas;
    for (int r = 0; r < gridArquivos->rowCount(); ++r)
        if (gridArquivos->item(r, cSelecionado)->checkState() == Qt::Checked) linhas << r;
    if (linhas.isEmpty()) {
        QMessageBox::warning(this, windowTitle(), tr("É Necessário selecionar ao menos um arquivo!"));
        return;
    }
    int falhas = 0;
    // Spaces around the name and its letter case do not matter: " generic " is refused too. The
    // rows stay ticked and all count as failures.
    if (upperAscii(sPorta.trimmed()) == QLatin1String("GENERIC")) {
        // The print server's generic queue takes label jobs, not graphics: nothing is sent.
        QMessageBox::critical(this, windowTitle(), tr("Porta inválida! (%1)").arg(sPorta));
        for (const int r : linhas)
            marcaFalha(r, tr("FALHA: Porta inválida! (%1). Arquivo %2").arg(sPorta, arquivos_[size_t(r)].nome));
        falhas = int(linhas.size());
    } else {
        enviando_ = true;
        btnConfirmar->setEnabled(false);
        B_Sair->setEnabled(false);
        ProgressBar1->setRange(0, int(linhas.size()));
        ProgressBar1->setValue(0);
        for (const int r : linhas) {
            // A failure is only counted and the loop goes on. If the second of three files cannot
            // be written, `falhas` ends at 1 and only that row is still ticked for the next click.
            if (!enviaArquivo(r)) ++falhas;
            ProgressBar1->setValue(ProgressBar1->value() + 1);
        }
        enviando_ = false;
        btnConfirmar->setEnabled(true);
        B_Sair->setEnabled(true);
    }
    if (falhas > 0)
        QMessageBox::warning(this, windowTitle(),
                             tr("Procedimento de Envio concluído com falhas, verifique e tente novamente!"));
    else
        QMessageBox::information(this, windowTitle(), tr("Procedimento de Envio concluído!"));
}

bool TF_ImpressaoEtiquetaInternaGRF_Enviar::enviaArquivo(int linha) {
    const labels::ArquivoGrf& arquivo = arquivos_[size_t(linha)];
    try {
        // The content is read before the helper thread starts, so the database connection is used
        // on this thread only.
        enviaSemTravar(sPorta, labels::ConteudoArquivoGrf(banco_, arquivo.id));
    } catch (const labels::ErroPorta& e) {
        // The memo line for a port that could not be opened leaves out the port's own message, so
        // the tooltip keeps it.
        gridArquivos->item(linha, cStatus)->setToolTip(e.message());
        marcaFalha(linha, e.abertura() ? tr("FALHA: Acesso Negado. Arquivo %1").arg(arquivo.nome)
                                       : tr("FALHA: %1. Arquivo %2").arg(e.message(), arquivo.nome));
        return false;
    } catch (const vemra::Error& e) {
        marcaFalha(linha, tr("FALHA: %1. Arquivo %2").arg(e.message(), arquivo.nome));
        return false;
    }
    Memo1->appendPlainText(tr("SUCESSO: Arquivo %1 OK!").arg(arquivo.nome));
    // Unticked as soon as the port has taken the bytes and before the log row is tried, so a
    // failing log does not make the next click send the file again.
    gridArquivos->item(linha, cSelecionado)->setCheckState(Qt::Unchecked);
    gridArquivos->item(linha, cStatus)->setText(tr("Enviado com sucesso!"));
    try {
        labels::RegistraEnvioGrf(banco_, arquivo, sPorta);
    } catch (const vemra::Error& e) {
        // The printer has the file; only its log row is missing.
        Memo1->appendPlainText(tr("FALHA: %1. Arquivo %2").arg(e.message(), arquivo.nome));
        // Counts as a failure in the closing message, although the row stays unticked and its
        // status says it was sent.
        return false;
    }
    return true;
}

// Leaves the tick alone, so the file is part of the next attempt.
void TF_ImpressaoEtiquetaInternaGRF_Enviar::marcaFalha(int linha, const QString& registro) {
    Memo1->appendPlainText(registro);
    gridArquivos->item(linha, cStatus)->setText(tr("Falhou"));
}

void TF_ImpressaoEtiquetaInternaGRF_Enviar::retraduz() {
    TF_Single_Form5::retraduz();
    setWindowTitle(tr("Selecionar Arquivos"));
    btnConfirmar->setText(tr("&Enviar"));
    btnConfirmar->setToolTip(tr("Envia .GRF para a Impressora"));
    gridArquivos->setHorizontalHeaderLabels({QString(), tr("Arquivo GRF"), tr("ID"), tr("Pacote"), tr("Status")});
}
