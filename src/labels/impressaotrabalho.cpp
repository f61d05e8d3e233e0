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

Q_LOGGING_CATEGORY(lcImpressao, "vemra.labels.trabalho", QtWarningMsg)

namespace labels {

namespace {

QString tr(const char* texto) {
    return QCoreApplication::translate("labels", texto);
}

const QChar kCr(u'\r');

// A second copy marks the box's rows (box numbers are text as printed) and records the copy, in one statement;
// the mark is taken back when the copy was not printed.
const char* const kSqlMarcaSegundaVia =
    "WITH marca AS (UPDATE vemra_pcp.lote_entrada SET segunda_via = 1\n"
    "                WHERE numero_caixa = trim(:NUMERO_CAIXA::text)\n"
    "               RETURNING 1)\n"
    "INSERT INTO vemra_pcp.segunda_via (id_lote_entrada, id_motivo_segunda_via, estacao)\n"
    "VALUES (:ID_LOTE_ENTRADA::numeric, :ID_MOTIVO::numeric, :ESTACAO::text)";
const char* const kSqlDesmarcaSegundaVia =
    "UPDATE vemra_pcp.lote_entrada SET segunda_via = 0 WHERE numero_caixa = trim(:NUMERO_CAIXA::text)";

// The job's layout: its kind, its data query and whether it may be used.
const char* const kSqlLayoutTrabalho =
    "SELECT id_layout_exp, descricao, prefixo, extensao, tipo, id_idioma, sql, ativo,\n"
    "       coalesce(novo_layout, 0) AS novo_layout\n"
    "  FROM vemra_ven.layout_exp WHERE id_layout_exp = :ID_LAYOUT";

bool imprimeTemplate(db::Database& banco, const TEtiqueta& e, const QString& sql, const QString& estacao,
                     const OpcoesEnvio& opcoes, const AvisoOperador& aviso, const AvisoOperador& avisoUnico) {
    try {
        db::Query consulta(banco);
        consulta.setSql(sql);
        const TParametrosEtiquetaList lista = ParametrosDoTrabalho(banco, e, consulta.paramNames(), false, estacao);
        QStringList avisos;
        const bool impressa = ImprimeEtiquetaZPL(banco, lista, e.portaImpressora, e.idLayoutImpressao, opcoes, &avisos);
        for (const QString& a : avisos) (avisoUnico ? avisoUnico : aviso)(a, 15, false);
        return impressa;
    } catch (const vemra::Error& erro) {
        qCWarning(lcImpressao).noquote() << erro.technicalText();
        aviso(erro.message(), 20, true);
        return false;
    }
}

bool imprimeTexto(db::Database& banco, const TEtiqueta& e, const db::Query& layout, const QString& estacao,
                  const OpcoesEnvio& opcoes, const AvisoOperador& aviso) {
    const QString id = db::numberText(e.idLayoutImpressao);
    if (layout.field(QStringLiteral("ATIVO")).asFloat() == 0) {
        aviso(tr("O Layout Informado(%1) encontra-se inativo! Por favor, verifique!").arg(id), 20, true);
        return false;
    }
    try {
        const QString sql = layout.field(QStringLiteral("SQL")).asString();
        db::Query consulta(banco);
        consulta.setSql(sql);
        const TParametrosEtiquetaList lista = ParametrosDoTrabalho(banco, e, consulta.paramNames(), true, estacao);
        const EtiquetaTextoTrabalho etiqueta = RenderizaLayoutTrabalho(banco, e.idLayoutImpressao, sql, lista);
        if (etiqueta.registros == 0) {
            QString texto = tr("Etiqueta não impressa, faça a pesagem novamente.Layout (%1) ! Parametros: ").arg(id);
            for (const TParametrosEtiqueta& p : lista)
                texto += p.nome + QStringLiteral(" = ") + TextoDoValor(p.valor) + kCr;
            texto += tr("Total parametros: ") + QString::number(lista.count());
            aviso(texto, 20, true);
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
        return ImprimeTextoEtiqueta(etiqueta.textoArquivo(), e.portaImpressora, opcoes, aviso);
    } catch (const vemra::Error& erro) {
        qCWarning(lcImpressao).noquote() << erro.technicalText();
        aviso(tr("Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !") + kCr + id + QStringLiteral(" - ") +
                  layout.field(QStringLiteral("DESCRICAO")).asString() + QLatin1Char('!') + kCr + kCr + erro.message(),
              9, true);
        return false;
    }
}

}  // namespace

bool ImprimeTextoEtiqueta(const QString& texto, const QString& porta, const OpcoesEnvio& opcoes,
                          const AvisoOperador& aviso) {
    if (texto.isEmpty()) return true;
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
    enum class Etapa { Abrir, Escrever, Fechar } etapa = Etapa::Abrir;
    try {
        const std::unique_ptr<SaidaImpressao> saida = CriaSaida(ResolvePorta(porta), opcoes);
        saida->abrir();
        etapa = Etapa::Escrever;
        saida->escrever(paraWindows1252(texto) + "\r\n");
        etapa = Etapa::Fechar;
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
    const QString id = db::numberText(e.idLayoutImpressao);
    db::Query layout(banco);
    try {
        layout.setSql(QString::fromLatin1(kSqlLayoutTrabalho));
        layout.bind(QStringLiteral("ID_LAYOUT"), e.idLayoutImpressao);
        layout.open();
    } catch (const vemra::Error& erro) {
        aviso(erro.message(), 20, true);
        return false;
    }
    if (layout.isEmpty()) {
        aviso(tr("Verifique a existência do Layout Informado(%1)!").arg(id), 20, true);
        return false;
    }
    if (layout.field(QStringLiteral("NOVO_LAYOUT")).asFloat() == 1)
        return imprimeTemplate(banco, e, layout.field(QStringLiteral("SQL")).asString(), estacao, opcoes, aviso,
                               avisoUnico);
    const bool impressa = imprimeTexto(banco, e, layout, estacao, opcoes, aviso);
    if (e.idLayoutImpressao != 0) {
        try {
            RegistraUsoLayout(banco.databaseName(), e.idLayoutImpressao);
        } catch (const vemra::Error& erro) {
            qCWarning(lcImpressao).noquote() << "layout use not recorded:" << erro.technicalText();
        }
    }
    return impressa;
}

void MarcaSegundaVia(db::Database& banco, const TEtiqueta& e) {
    db::Query q(banco);
    q.setSql(QString::fromLatin1(kSqlMarcaSegundaVia));
    q.bind(QStringLiteral("NUMERO_CAIXA"), e.numeroCaixa);
    q.bind(QStringLiteral("ID_LOTE_ENTRADA"), e.idLoteEntrada);
    q.bind(QStringLiteral("ID_MOTIVO"), e.idMotivoSegundaVia);
    q.bind(QStringLiteral("ESTACAO"), e.nomeTerminal);
    q.execSql();
}

void DesmarcaSegundaVia(db::Database& banco, const TEtiqueta& e) {
    db::Query q(banco);
    q.setSql(QString::fromLatin1(kSqlDesmarcaSegundaVia));
    q.bind(QStringLiteral("NUMERO_CAIXA"), e.numeroCaixa);
    q.execSql();
}

}  // namespace labels
