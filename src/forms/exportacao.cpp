/*
 * Writes a report to a PDF file or a dataset to an Excel workbook. The PDF path hands a
 * file-backed printer to the caller's drawing function and then checks the outcome. The workbook
 * path uses libxlsxwriter: the records go on the first sheet, any further sheets follow, and the
 * file is closed explicitly at the end. Library error codes and null results are turned into
 * vemra::Error with a translated message, so callers handle failures as exceptions.
 */
#include "forms/exportacao.h"

#include "db/error.h"
#include "db/query.h"

#include <xlsxwriter.h>
#include <QCoreApplication>
#include <QFile>
#include <QPrinter>

namespace {

// Free functions have no QObject::tr, so this supplies one with the fixed context "Exportacao";
// the translation files must use that same context.
QString tr(const char* texto) {
    return QCoreApplication::translate("Exportacao", texto);
}

// Milliseconds become the fraction of the seconds: 7 s and 250 ms give 7.25.
lxw_datetime dataDaPlanilha(const QDateTime& quando) {
    const QDate d = quando.date();
    const QTime t = quando.time();
    return lxw_datetime{d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second() + t.msec() / 1000.0};
}

// The workbook, closed (and so written) once, also when a cell fails.
class Pasta {
public:
    explicit Pasta(const QString& caminho) : nome_(QFile::encodeName(caminho)) {
        lxw_workbook_options opcoes{};
        // In this mode a row is flushed when the next one begins, so cells must be written in
        // ascending row order. Both sheet writers below keep to it: titles on row 0, then the data
        // row by row.
        opcoes.constant_memory = LXW_TRUE;  // rows go to disk as they are written, whatever the size
        pasta_ = workbook_new_opt(nome_.constData(), &opcoes);
        if (!pasta_) throw vemra::Error(tr("Não foi possível criar o arquivo %1.").arg(caminho));
    }
    // Reached with an open workbook only when an exception cuts the export short. The result of
    // the close is dropped, since a destructor must not throw during unwinding.
    ~Pasta() {
        if (pasta_) workbook_close(pasta_);
    }
    // A copy would hold the same workbook pointer and close it a second time.
    Pasta(const Pasta&) = delete;
    Pasta& operator=(const Pasta&) = delete;

    lxw_workbook* get() const { return pasta_; }
    void fecha(const QString& caminho) {
        const lxw_error erro = workbook_close(pasta_);
        // workbook_close frees the workbook even when it fails, so the pointer is cleared before
        // the throw; otherwise the destructor would close it again.
        pasta_ = nullptr;
        if (erro != LXW_NO_ERROR)
            throw vemra::Error(
                tr("Não foi possível gravar o arquivo %1: %2").arg(caminho, QString::fromUtf8(lxw_strerror(erro))));
    }

private:
    QByteArray nome_;
    lxw_workbook* pasta_ = nullptr;
};

// One refused cell ends the whole export. A text over Excel's limit of 32,767 characters is such a
// case.
void confere(lxw_error erro) {
    if (erro != LXW_NO_ERROR) throw vemra::Error(tr("Erro ao escrever a planilha: %1").arg(lxw_strerror(erro)));
}

}  // namespace

void escrevePdf(const TRelatorio& relatorio, const QString& caminho) {
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(caminho);
    impressora.setPageSize(QPageSize(QPageSize::A4));
    if (relatorio) relatorio(impressora);
    // QPrinter does not throw, so failure is looked for afterwards: an error state, or no file at
    // the path.
    if (impressora.printerState() == QPrinter::Error || !QFile::exists(caminho))
        throw vemra::Error(tr("Não foi possível gravar o arquivo %1.").arg(caminho));
}

namespace {

void escreveFolha(lxw_workbook* pasta, const FolhaPlanilha& dados) {
    // The library returns null for a name that Excel refuses: longer than 31 characters, already
    // used in the workbook, or containing characters such as / or ?.
    lxw_worksheet* folha = workbook_add_worksheet(pasta, dados.nome.toUtf8().constData());
    if (!folha) throw vemra::Error(tr("Erro ao escrever a planilha."));
    for (int c = 0; c < dados.titulos.size(); ++c)
        confere(worksheet_write_string(folha, 0, lxw_col_t(c), dados.titulos[c].toUtf8().constData(), nullptr));
    for (std::size_t r = 0; r < dados.linhas.size(); ++r)
        for (int c = 0; c < dados.linhas[r].size(); ++c) {
            const QVariant& v = dados.linhas[r][c];
            const auto linha = lxw_row_t(r + 1);
            if (v.isNull()) continue;
            // The cell's kind follows the value itself, as these sheets have no field types. Only
            // these three types become numbers; a date here is written as text.
            if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
                confere(worksheet_write_number(folha, linha, lxw_col_t(c), v.toDouble(), nullptr));
            else
                confere(worksheet_write_string(folha, linha, lxw_col_t(c), v.toString().toUtf8().constData(), nullptr));
        }
}

}  // namespace

void escrevePlanilha(const db::Query& dados, const QString& caminho, const ConteudoPlanilha& conteudo) {
    Pasta pasta(caminho);
    // The records' sheet keeps its name in every language: what people build on the workbook refers to it.
    lxw_worksheet* folha = workbook_add_worksheet(pasta.get(), "Relatório");
    if (!folha) throw vemra::Error(tr("Erro ao escrever a planilha."));
    lxw_format* formatoData = workbook_add_format(pasta.get());
    // Excel stores a date as a day count, so without a number format 5 March 2024 would show as
    // 45356.
    format_set_num_format(formatoData, "dd/mm/yyyy");
    lxw_format* formatoDataHora = workbook_add_format(pasta.get());
    format_set_num_format(formatoDataHora, "dd/mm/yyyy hh:mm:ss");
    for (int c = 0; c < dados.fieldCount(); ++c) {
        // Titles may be fewer than the columns: with 3 titles for 5 fields, the last two show
        // their field names.
        const QString titulo = c < conteudo.titulos.size() ? conteudo.titulos[c] : dados.fieldName(c);
        confere(worksheet_write_string(folha, 0, lxw_col_t(c), titulo.toUtf8().constData(), nullptr));
    }
    for (int r = 0; r < dados.recordCount(); ++r) {
        const auto linha = lxw_row_t(r + 1);
        for (int c = 0; c < dados.fieldCount(); ++c) {
            const QVariant v = dados.value(r, c);
            const auto col = lxw_col_t(c);
            // Skipped before the conversions, because a null number would otherwise be written as
            // 0.
            if (v.isNull()) continue;
            // The dataset's field type decides, so a column keeps one kind of cell in all its
            // rows. Types not listed go out as text.
            switch (dados.fieldType(c)) {
                case db::FieldType::Float:
                case db::FieldType::Integer:
                case db::FieldType::LargeInt:
                    confere(worksheet_write_number(folha, linha, col, v.toDouble(), nullptr));
                    break;
                case db::FieldType::Date: {
                    lxw_datetime d = dataDaPlanilha(v.toDate().startOfDay());
                    confere(worksheet_write_datetime(folha, linha, col, &d, formatoData));
                    break;
                }
                case db::FieldType::DateTime: {
                    lxw_datetime d = dataDaPlanilha(v.toDateTime());
                    confere(worksheet_write_datetime(folha, linha, col, &d, formatoDataHora));
                    break;
                }
                default:
                    confere(worksheet_write_string(folha, linha, col, v.toString().toUtf8().constData(), nullptr));
                    break;
            }
        }
    }
    for (const FolhaPlanilha& outra : conteudo.folhas) escreveFolha(pasta.get(), outra);
    // Closing here, not in the destructor, lets a failure to write the file reach the caller.
    pasta.fecha(caminho);
}
