#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <vector>

namespace db {
class Database;
}

// The graphic packages (logos, symbols) kept for label printers, and the log of what was sent. Each routine runs
// on the given connection; only RegistraEnvioGrf commits (its one insert, when no transaction is open).

namespace labels {

// The key of VEMRA.CLAUSULA_IN that holds the label layouts of the current order.
inline constexpr int kChaveLayoutsOrdem = 99;

struct PacoteGrf {
    double id = 0;
    QString descricao;
    bool selecionado = false;  // a layout of the order needs it
};

struct LayoutUsado {
    double id = 0;
    QString descricao;
};

struct ArquivoGrf {
    double id = 0;
    QString nome;
    QString pacote;  // the package's description
};

// Puts the order's label layouts under key 99: the slaughter destination's layout (0 when none), the layouts
// of the materials of the lots weighed on the order, and the line's entry label layout (0 when none).
void PreparaLayoutsDaOrdem(db::Database& banco, double idOrdemProducao, const QVariant& layoutDestino,
                           const QVariant& layoutLinha);
void LimpaLayoutsDaOrdem(db::Database& banco);

// Every package by id, the ones a layout of key 99 needs already selected.
std::vector<PacoteGrf> PacotesGrf(db::Database& banco);
// The layouts of key 99 that exist, by id.
std::vector<LayoutUsado> LayoutsUsados(db::Database& banco);
// The files of the packages, by package and file.
std::vector<ArquivoGrf> ArquivosDosPacotes(db::Database& banco, const std::vector<double>& pacotes);
// A file's stored bytes, exactly.
QByteArray ConteudoArquivoGrf(db::Database& banco, double idArquivo);
// Logs one file sent to a port, in one committed insert.
void RegistraEnvioGrf(db::Database& banco, const ArquivoGrf& arquivo, const QString& porta);

}  // namespace labels
