/*
 * Prints one label of a job, or renders it without sending so that a caller can test it
 * beforehand. The layout row is read first, and its NOVO_LAYOUT chooses between a template, which
 * may give several labels, and a single text. Both paths finish rendering before the first byte
 * goes to the printer, so a label refused while rendering sends nothing. Rendering failures travel
 * as EtiquetaRecusada: the printing functions turn them into a message and false, while
 * RenderizaEtiquetaTrabalho lets them through. Marking a second copy and taking the mark back are
 * separate calls, left to the caller to place around the printing.
 */
#include "labels/impressaotrabalho.h"

#include "common/routines.h"
#include "common/text.h"
#include "db/database.h"
#include "db/error.h"
#include "db/query.h"
#include "labels/ansi.h"
#include "labels/catalogoetiqueta.h"
#include "labels/etiquetajob.h"
#include "labels/layouttrabalho.h"
#include "labels/zpl.h"

#include <QCoreApplication>
#include <QLoggingCategory>

// Warnings and worse are on by default. The log takes the technical text of an error, while the
// operator is shown its message.
Q_LOGGING_CATEGORY(lcImpressao, "vemra.labels.trabalho", QtWarningMsg)

namespace labels {

namespace {

QString tr(const char* texto) {
    return QCoreApplication::translate("labels", texto);
}

// Line break inside the texts shown to the operator.
const QChar kCr(u'\r');

// A second copy marks the box's rows (box numbers are text as printed) and records the copy, in one statement;
// the mark is taken back when the copy was not printed.
const char* const kSqlMarcaSegundaVia =
    "WITH marca AS (UPDATE vemra_pcp.lote_entrada SET segunda_via = 1\n"
    "                WHERE numero_caixa = trim(:NUMERO_CAIXA::text)\n"
    "               RETURNING 1)\n"
    "INSERT INTO vemra_pcp.segunda_via (id_lote_entrada, id_motivo_segunda_via, estacao)\n"
    "VALUES (:ID_LOTE_ENTRADA::numeric, :ID_MOTIVO::numeric, :ESTACAO::text)";
// The trim applies to the number passed in, not to the column. The row in vemra_pcp.segunda_via is
// not touched.
const char* const kSqlDesmarcaSegundaVia =
    "UPDATE vemra_pcp.lote_entrada SET segunda_via = 0 WHERE numero_caixa = trim(:NUMERO_CAIXA::text)";

// The job's layout: its kind, its data query and whether it may be used.
const char* const kSqlLayoutTrabalho =
    "SELECT id_layout_exp, descricao, prefixo, extensao, tipo, id_idioma, sql, ativo,\n"
    "       coalesce(novo_layout, 0) AS novo_layout\n"
    "  FROM vemra_ven.layout_exp WHERE id_layout_exp = :ID_LAYOUT";

// What stops a job's label before anything reaches the printer: the operator's text and its font size.
class EtiquetaRecusada : public vemra::Error {
public:
    // `fonte` is the size the text is shown in: 20 for most refusals, 9 for the long one that
    // carries a layout's description and the error behind it.
    EtiquetaRecusada(QString texto, int fonte, QString tecnico = {})
        : vemra::Error(std::move(texto)), fonte(fonte), tecnico_(std::move(tecnico)) {}
    // Falls back to the operator's text, so a refusal without a technical cause still leaves
    // something in the log.
    QString technicalText() const override { return tecnico_.isEmpty() ? message() : tecnico_; }
    int fonte;

private:
    QString tecnico_;
};

// The job's layout row, read on the layout query's connection; a layout that cannot be read or does not exist
// stops the label.
void leLayout(const TEtiqueta& e, db::Query& layout) {
    // The query belongs to the caller and stays open on return, because the caller goes on to read
    // NOVO_LAYOUT, SQL, ATIVO and DESCRICAO from the same row.
    try {
        layout.setSql(QString::fromLatin1(kSqlLayoutTrabalho));
        layout.bind(QStringLiteral("ID_LAYOUT"), e.idLayoutImpressao);
        layout.open();
    } catch (const vemra::Error& erro) {
        throw EtiquetaRecusada(erro.message(), 20, erro.technicalText());
    }
    // Stands outside the try block, as this refusal already has its final text and must not be
    // caught and wrapped again.
    if (layout.isEmpty())
        throw EtiquetaRecusada(
            tr("Verifique a existência do Layout Informado(%1)!").arg(db::numberText(e.idLayoutImpressao)), 20);
}

// A template layout's labels for the job, rendered; a failure stops the label.
QStringList renderizaTemplate(db::Database& banco, const TEtiqueta& e, const QString& sql, const QString& estacao,
                              QStringList* avisos) {
    try {
        // This query is not opened here. It is given the SQL to learn the parameter names, for
        // which ParametrosDoTrabalho then finds the job's values.
        db::Query consulta(banco);
        consulta.setSql(sql);
        const TParametrosEtiquetaList lista = ParametrosDoTrabalho(banco, e, consulta.paramNames(), false, estacao);
        return EtiquetasParaImprimirZPL(banco, lista, e.idLayoutImpressao, avisos);
    } catch (const vemra::Error& erro) {
        // Every vemra::Error leaves here as a refusal with the same message, so printing and a
        // trial rendering give the operator the same words.
        throw EtiquetaRecusada(erro.message(), 20, erro.technicalText());
    }
}

// A text layout's label for the job, rendered; an inactive layout, a failure or no row stops the label.
EtiquetaTextoTrabalho renderizaTexto(db::Database& banco, const TEtiqueta& e, const db::Query& layout,
                                     const QString& estacao) {
    const QString id = db::numberText(e.idLayoutImpressao);
    // Tested before any statement of the layout runs, and outside the try block, so the text keeps
    // its size of 20 and does not get the general prefix added below.
    if (layout.field(QStringLiteral("ATIVO")).asFloat() == 0)
        throw EtiquetaRecusada(tr("O Layout Informado(%1) encontra-se inativo! Por favor, verifique!").arg(id), 20);
    // Declared before the try block because the message for a label without rows lists these
    // parameters.
    TParametrosEtiquetaList lista;
    EtiquetaTextoTrabalho etiqueta;
    try {
        const QString sql = layout.field(QStringLiteral("SQL")).asString();
        db::Query consulta(banco);
        consulta.setSql(sql);
        lista = ParametrosDoTrabalho(banco, e, consulta.paramNames(), true, estacao);
        etiqueta = RenderizaLayoutTrabalho(banco, e.idLayoutImpressao, sql, lista);
    } catch (const vemra::Error& erro) {
        // Layout 12 gives the general text, then "12 - " with its description and "!" on a new
        // line, a blank line and the error's own message.
        throw EtiquetaRecusada(tr("Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !") + kCr + id +
                                   QStringLiteral(" - ") + layout.field(QStringLiteral("DESCRICAO")).asString() +
                                   QLatin1Char('!') + kCr + kCr + erro.message(),
                               9, erro.technicalText());
    }
    // No row means there is nothing to print. The operator is asked to weigh again and sees each
    // parameter with its value on its own line, then their number, which shows what the query was
    // run with.
    if (etiqueta.registros == 0) {
        QString texto = tr("Etiqueta não impressa, faça a pesagem novamente.Layout (%1) ! Parametros: ").arg(id);
        for (const TParametrosEtiqueta& p : lista)
            texto += p.nome + QStringLiteral(" = ") + TextoDoValor(p.valor) + kCr;
        texto += tr("Total parametros: ") + QString::number(lista.count());
        throw EtiquetaRecusada(texto, 20);
    }
    return etiqueta;
}

// All labels are rendered and the notices given before the first one is sent. Sending then goes
// label by label: when one fails, those before it are already at the printer, the rest are not
// sent and the result is false.
bool imprimeTemplate(db::Database& banco, const TEtiqueta& e, const QString& sql, const QString& estacao,
                     const OpcoesEnvio& opcoes, const AvisoOperador& aviso, const AvisoOperador& avisoUnico) {
    try {
        QStringList avisos;
        const QStringList etiquetas = renderizaTemplate(banco, e, sql, estacao, &avisos);
        for (const QString& a : avisos) (avisoUnico ? avisoUnico : aviso)(a, 15, false);
        for (const QString& etiqueta : etiquetas) {
            EnviaDadosImpressora(etiqueta, e.portaImpressora, opcoes);
            // Comes after the sending, once per label, so a label that could not be sent is not
            // counted.
            RegistraUsoLayout(banco.databaseName(), e.idLayoutImpressao);
        }
        return true;
    } catch (const vemra::Error& erro) {
        qCWarning(lcImpressao).noquote() << erro.technicalText();
        aviso(erro.message(), 20, true);
        return false;
    }
}

bool imprimeTexto(db::Database& banco, const TEtiqueta& e, const db::Query& layout, const QString& estacao,
                  const OpcoesEnvio& opcoes, const AvisoOperador& aviso) {
    EtiquetaTextoTrabalho etiqueta;
    try {
        // renderizaTexto turns the errors of its queries into EtiquetaRecusada, and that type also
        // carries the font size, so it is the one caught here.
        etiqueta = renderizaTexto(banco, e, layout, estacao);
    } catch (const EtiquetaRecusada& recusa) {
        qCWarning(lcImpressao).noquote() << recusa.technicalText();
        aviso(recusa.message(), recusa.fonte, true);
        return false;
    }
    if (etiqueta.direto) {
        try {
            EnviaDadosImpressora(etiqueta.textoDireto, e.portaImpressora, opcoes);
            return true;
        } catch (const vemra::Error& erro) {
            qCWarning(lcImpressao).noquote() << "direct label not sent:" << erro.technicalText();
            return false;
        }
    }
    // The text that is not direct goes by the port's name, and ImprimeTextoEtiqueta itself tells
    // the operator about a failure.
    return ImprimeTextoEtiqueta(etiqueta.textoArquivo(), e.portaImpressora, opcoes, aviso);
}

}  // namespace

bool ImprimeTextoEtiqueta(const QString& texto, const QString& porta, const OpcoesEnvio& opcoes,
                          const AvisoOperador& aviso) {
    // Nothing to send counts as success, and the port is not opened.
    if (texto.isEmpty()) return true;
    // Spaces around the name and the case of its letters do not matter: " generic " also goes to
    // the queue. The queue is asked for under the fixed name, while the message shows the port as
    // it was given.
    if (upperAscii(porta.trimmed()) == QLatin1String("GENERIC")) {
        try {
            EnviaSpoolImpressora(QStringLiteral("GENERIC"), texto.toUtf8(), opcoes);
            return true;
        } catch (const vemra::Error& erro) {
            qCWarning(lcImpressao).noquote() << erro.technicalText();
            aviso(tr("Problemas ao abrir conexão com a porta %1 da impressora !").arg(porta), 20, true);
            return false;
        }
    }
    // Remembers which step was running, so that one catch block can choose the message. It moves
    // on just before the next step starts; resolving the port and creating the output therefore
    // count as opening.
    enum class Etapa { Abrir, Escrever, Fechar } etapa = Etapa::Abrir;
    try {
        // Owned inside the try block, so after an error the output is destroyed before the
        // operator's message is shown.
        const std::unique_ptr<SaidaImpressao> saida = CriaSaida(ResolvePorta(porta), opcoes);
        saida->abrir();
        etapa = Etapa::Escrever;
        saida->escrever(paraWindows1252(texto) + "\r\n");
        etapa = Etapa::Fechar;
        // Closed by an explicit call so that an error while closing is reported as a step of its
        // own.
        saida->fechar();
        return true;
    } catch (const vemra::Error& erro) {
        qCWarning(lcImpressao).noquote() << erro.technicalText();
        switch (etapa) {
            case Etapa::Abrir:
                aviso(tr("Problemas ao abrir a porta %1 da impressora !").arg(porta), 20, true);
                break;
            case Etapa::Escrever:
                aviso(tr("Problemas ao enviar dados para a impressora !"), 20, true);
                break;
            case Etapa::Fechar:
                aviso(tr("Problemas ao fechar a conexão com a impressora !"), 20, true);
                break;
        }
        return false;
    }
}

bool GeraImpressaoEtiqueta(db::Database& banco, const TEtiqueta& e, const QString& estacao, const OpcoesEnvio& opcoes,
                           const AvisoOperador& aviso, const AvisoOperador& avisoUnico) {
    db::Query layout(banco);
    try {
        leLayout(e, layout);
    } catch (const EtiquetaRecusada& recusa) {
        aviso(recusa.message(), recusa.fonte, true);
        return false;
    }
    // The SELECT turns a null NOVO_LAYOUT into 0, so such a layout takes the text path.
    if (layout.field(QStringLiteral("NOVO_LAYOUT")).asFloat() == 1)
        return imprimeTemplate(banco, e, layout.field(QStringLiteral("SQL")).asString(), estacao, opcoes, aviso,
                               avisoUnico);
    const bool impressa = imprimeTexto(banco, e, layout, estacao, opcoes, aviso);
    // One use is recorded per call on this path, except for layout 0; imprimeTemplate records its
    // own. An error here is only logged and leaves the result alone, since the label may already
    // be printed.
    if (e.idLayoutImpressao != 0) {
        try {
            RegistraUsoLayout(banco.databaseName(), e.idLayoutImpressao);
        } catch (const vemra::Error& erro) {
            qCWarning(lcImpressao).noquote() << "layout use not recorded:" << erro.technicalText();
        }
    }
    return impressa;
}

// Goes through the same helpers as the printing, so it meets the same refusals. The rendered label
// is dropped, no use of the layout is recorded, and notices are not collected, hence the null
// pointer.
void RenderizaEtiquetaTrabalho(db::Database& banco, const TEtiqueta& e, const QString& estacao) {
    db::Query layout(banco);
    leLayout(e, layout);
    if (layout.field(QStringLiteral("NOVO_LAYOUT")).asFloat() == 1)
        renderizaTemplate(banco, e, layout.field(QStringLiteral("SQL")).asString(), estacao, nullptr);
    else
        renderizaTexto(banco, e, layout, estacao);
}

void MarcaSegundaVia(db::Database& banco, const TEtiqueta& e) {
    db::Query q(banco);
    // PostgreSQL runs the UPDATE in the WITH part even though the INSERT does not read from it.
    // Being one statement, both take effect or neither does; a box number that matches no row does
    // not by itself keep the copy from being recorded.
    q.setSql(QString::fromLatin1(kSqlMarcaSegundaVia));
    q.bind(QStringLiteral("NUMERO_CAIXA"), e.numeroCaixa);
    q.bind(QStringLiteral("ID_LOTE_ENTRADA"), e.idLoteEntrada);
    q.bind(QStringLiteral("ID_MOTIVO"), e.idMotivoSegundaVia);
    q.bind(QStringLiteral("ESTACAO"), e.nomeTerminal);
    q.execSql();
}

// Meant for a copy that was marked and then not printed. It finds the rows by box number, as the
// marking did, so numeroCaixa must still hold the same value.
void DesmarcaSegundaVia(db::Database& banco, const TEtiqueta& e) {
    db::Query q(banco);
    q.setSql(QString::fromLatin1(kSqlDesmarcaSegundaVia));
    q.bind(QStringLiteral("NUMERO_CAIXA"), e.numeroCaixa);
    q.execSql();
}

}  // namespace labels
