// rastreio: the trace and the recall list for quality staff and scripts, on the same rules as the entry screen's
// window. It reads only: its session is read-only, under the read-only role when the user holds it.
//
//   rastreio [--cadeia] [--recolhimento] [--csv ARQUIVO] [--xlsx ARQUIVO] [--pdf ARQUIVO] TIPO CHAVE [DATA]
//
// The connection comes from the libpq variables (PGHOST, PGPORT, PGDATABASE, PGUSER; the password from PGPASSWORD,
// PGPASSFILE or ~/.pgpass, never from the command line).
#include "db/database.h"
#include "db/error.h"
#include "db/query.h"
#include "forms/exportacao.h"
#include "rastreio/rastreio.h"
#include "rastreio/saida.h"
#include "rastreio/tela/pintorrastreio.h"

#include <libpq-fe.h>
#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>
#include <QPrinter>
#include <QTextStream>
#include <memory>

namespace {

struct FechaConexao {
    void operator()(PGconn* c) const { PQfinish(c); }
};

const char* kAjuda =
    "Rastreia uma caixa, carcaça, lote, pallet, gancheira, lote de abate, abatedouro e dia, ordem ou recepção:\n"
    "um passo atrás e um passo à frente (--cadeia: a cadeia inteira das carcaças encontradas), ou a lista de\n"
    "recolhimento (--recolhimento) com os totais por ordem e por produto.\n\n"
    "TIPO CHAVE: caixa CODIGO | lote ID | carcaca REGISTRO[A|B] | pallet ID | gancheira ID | lote-abate NUMERO |\n"
    "            abate EMPRESA DD/MM/AAAA | ordem ID | recepcao ID\n\n"
    "Saída: texto no terminal; --csv, --xlsx e --pdf gravam também os arquivos.\n"
    "Conexão pelas variáveis PG* (senha por PGPASSWORD ou ~/.pgpass).\n"
    "Código de saída: 0 encontrado, 3 nada registrado, 2 uso incorreto, 1 erro.";

// Opens the file, lets `escreve` fill it as UTF-8 and throws if opening or writing fails. An
// existing file is emptied at once, so its old content is lost even when the writing fails later.
void grava(const QString& caminho, const std::function<void(QTextStream&)>& escreve) {
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw vemra::Error(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(caminho));
    QTextStream s(&f);
    s.setEncoding(QStringConverter::Utf8);
    escreve(s);
    // Flushed and checked here because the destructors would report nothing: a full disk must end
    // in an error, not in a short file that looks complete.
    s.flush();
    if (s.status() != QTextStream::Ok || !f.flush())
        throw vemra::Error(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(caminho));
}

}  // namespace

int main(int argc, char** argv) {
    // Drawing a PDF needs the fonts of a graphical application, never a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is chosen while this object is built, so the variable has to be set
    // before it. A value the caller has set is kept.
    QGuiApplication app(argc, argv);
    QTextStream saida(stdout);
    QTextStream erro(stderr);
    QCommandLineParser opcoes;
    opcoes.setApplicationDescription(QString::fromUtf8(kAjuda));
    opcoes.addHelpOption();
    const QCommandLineOption cadeia(QStringLiteral("cadeia"), QStringLiteral("a cadeia inteira das carcaças"));
    const QCommandLineOption recolhimento(QStringLiteral("recolhimento"), QStringLiteral("a lista de recolhimento"));
    const QCommandLineOption csv(QStringLiteral("csv"), QStringLiteral("grava CSV"), QStringLiteral("arquivo"));
    const QCommandLineOption xlsx(QStringLiteral("xlsx"), QStringLiteral("grava planilha"), QStringLiteral("arquivo"));
    const QCommandLineOption pdf(QStringLiteral("pdf"), QStringLiteral("grava PDF"), QStringLiteral("arquivo"));
    opcoes.addOptions({cadeia, recolhimento, csv, xlsx, pdf});
    // Ends the program by itself on --help or an unknown option, so neither gets as far as the
    // database.
    opcoes.process(app);

    rastreio::PedidoOuErro pedido = rastreio::pedidoDosArgumentos(opcoes.positionalArguments());
    if (!pedido.pedido) {
        erro << pedido.erro << "\n\n" << opcoes.helpText();
        return 2;
    }
    // The request was read from the positional arguments alone, so the option is added once there
    // is a request to hold it.
    pedido.pedido->cadeia = opcoes.isSet(cadeia);

    // An empty option string makes libpq take everything from the environment and its defaults. A
    // failed attempt still returns an object to free, which the unique_ptr does on the early
    // return too. Declared outside the try, it outlives `banco`, which only borrows the
    // connection.
    const std::unique_ptr<PGconn, FechaConexao> conexao(PQconnectdb(""));
    if (PQstatus(conexao.get()) != CONNECTION_OK) {
        erro << "sem conexão com o banco (variáveis PG*): "
             << QString::fromUtf8(PQerrorMessage(conexao.get())).trimmed() << "\n";
        return 1;
    }
    try {
        db::Database banco(db::kMainDatabase);
        banco.attach(conexao.get());
        // Must come before the queries, as the read-only default applies to transactions begun
        // after it. The last argument, false, makes both settings last for the session and not
        // just this transaction. For a user who is not a member of the role, the CASE yields NULL
        // and the role stays as it is.
        banco.exec(
            QStringLiteral("SELECT set_config('default_transaction_read_only', 'on', false),"
                           " CASE WHEN pg_has_role(session_user, 'vemra_consulta', 'MEMBER')"
                           " THEN set_config('role', 'vemra_consulta', false) END"));
        rastreio::Rastreio rastreio(banco);
        const QString titulo = QStringLiteral("Rastreabilidade: %1").arg(opcoes.positionalArguments().join(u' '));
        // Holds plain pointers to the queries owned by `lista` or `rastro`. Those two are declared
        // out here, not inside the branches, so that the rows still exist when the PDF is drawn.
        rastreio::Tabelas tabelas;
        bool encontrou = false;
        std::unique_ptr<db::Query> lista;
        std::optional<rastreio::Rastro> rastro;
        if (opcoes.isSet(recolhimento)) {
            lista = rastreio.recolhe(*pedido.pedido);
            // Only decides the exit code. An empty result still goes through the text and the
            // files asked for, so a script can get exit code 3 and a file with no rows.
            encontrou = !lista->isEmpty();
            rastreio::escreveTexto(QStringLiteral("Recolhimento"), *lista, saida);
            if (opcoes.isSet(csv)) grava(opcoes.value(csv), [&](QTextStream& s) { rastreio::escreveCsv(*lista, s); });
            if (opcoes.isSet(xlsx)) escrevePlanilha(*lista, opcoes.value(xlsx));
            tabelas.emplace_back(QStringLiteral("Recolhimento"), lista.get());
        } else {
            rastro = rastreio.rastreia(*pedido.pedido);
            encontrou = rastro->encontrou();
            rastreio::escreveTexto(*rastro, saida);
            if (opcoes.isSet(csv)) grava(opcoes.value(csv), [&](QTextStream& s) { rastreio::escreveCsv(*rastro, s); });
            // A workbook holds the weighings, the trace's forward step.
            if (opcoes.isSet(xlsx)) escrevePlanilha(*rastro->secao(rastreio::kPesagens), opcoes.value(xlsx));
            // One table for each section, in the order of the trace; the recall list above gives a
            // single table.
            for (const rastreio::Secao& s : rastro->secoes)
                tabelas.emplace_back(rastreio::Rastreio::tituloSecao(s.nome), s.linhas.get());
        }
        // Drawn after the branches because both fill `tabelas`, so one call serves the trace and
        // the recall.
        if (opcoes.isSet(pdf))
            escrevePdf([&](QPrinter& p) { rastreio::desenhaTabelas(p, titulo, tabelas); }, opcoes.value(pdf));
        saida.flush();
        banco.detach();
        return encontrou ? 0 : 3;
    } catch (const vemra::Error& e) {
        // Text already produced is sent out before the message. When a file cannot be written, the
        // user has still seen the result on the terminal, with the reason after it.
        saida.flush();
        erro << e.message() << "\n";
        return 1;
    }
}
