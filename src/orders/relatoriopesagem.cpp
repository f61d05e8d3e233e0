/*
 * Turns the sorted weighings of an order into a printable report in two passes: first a flat list
 * of text bands, then pages that hold indices into that list. Grouping is done by scanning for the
 * point where species, product or quality changes, so the input must already be sorted by those
 * keys. The group numbers stamped on each band are what the paging pass uses to measure a group
 * and keep it together. The same weighings can also be reduced to plain numeric totals, with the
 * same species and product grouping but without bands or pages.
 */
#include "orders/relatoriopesagem.h"

#include "common/numbers.h"

#include <QCoreApplication>
#include <cmath>

namespace {

// Gives the free functions, the band builder and titulo() one translation context; changing that
// name would detach the texts from their existing translations.
QString tr(const char* texto) {
    return QCoreApplication::translate("RelatorioPesagem", texto);
}

const QString kPecas2 = QStringLiteral("#,##0.00");
const QString kPeso2 = QStringLiteral("#,##0.00");
const QString kPeso3 = QStringLiteral("#,##0.000");
const QString kPecasInteiras = QStringLiteral("#,##0");

// Running total of a group, in which each weighing counts as one piece. Three weighings with tares
// 2.5, 2.4 and 2.4 give 7.3 / 3 = 2.4333, and taraMedia() returns 2.433; an empty group returns 0
// instead of dividing by zero.
struct Soma {
    double pecas = 0;
    double peso = 0;
    double tara = 0;
    void soma(const PesagemRelatorio& p) {
        pecas += 1;
        peso += p.peso;
        tara += p.tara;
    }
    // The average of the tares of the product's weighings, rounded to grams.
    double taraMedia() const { return pecas > 0 ? std::round(tara / pecas * 1000.0) / 1000.0 : 0; }
};

// Without the quality break every weighing of a product falls in one quality group with no description.
std::optional<double> qualidadeDe(const PesagemRelatorio& p, bool quebra) {
    return quebra ? p.idQualidade : std::optional<double>(0);
}

// Builds the bands of both reports; the two differ only in what a quality group and the totals print.
class Montador {
public:
    // Holds references only, so the data and the layout must outlive the builder.
    Montador(const DadosRelatorio& dados, const LayoutRelatorio& layout) : dados_(dados), layout_(layout) {}

    // Walks the weighings once with a single index: each level finds where its group ends, and
    // only the innermost loop moves the index forward. Totals go upwards, from product to species
    // to the whole order. The band list is moved out at the end, so a builder serves for one call.
    std::vector<Banda> monta() {
        const auto& ps = dados_.pesagens;
        Soma geral;
        std::size_t i = 0;
        int especie = 0;
        int produto = 0;
        while (i < ps.size()) {
            const std::size_t fimEspecie =
                fimDoGrupo(i, [&](const PesagemRelatorio& p) { return p.idEspecie == ps[i].idEspecie; });
            poe(Banda::Tipo::Especie, {tr("Espécie:"), ps[i].especie}, especie, -1);
            Soma totalEspecie;
            while (i < fimEspecie) {
                // The species is compared too, because the same product code can be the last of
                // one species and the first of the next.
                const std::size_t fimProduto = fimDoGrupo(i, [&](const PesagemRelatorio& p) {
                    return p.idEspecie == ps[i].idEspecie && p.codigoProduto == ps[i].codigoProduto;
                });
                poe(Banda::Tipo::Produto,
                    {tr("Produto:"), formatNumber(ps[i].codigoProduto, QStringLiteral("0")), ps[i].produto}, especie,
                    produto);
                Soma totalProduto;
                while (i < fimProduto) {
                    // Taken before the inner loop advances the index. Without the quality break it
                    // is 0 for every weighing, so the group runs to the end of the product.
                    const auto qualidade = qualidadeDe(ps[i], layout_.quebraQualidade);
                    const std::size_t fimQualidade = fimDoGrupo(i, [&](const PesagemRelatorio& p) {
                        return p.codigoProduto == ps[i].codigoProduto && p.idEspecie == ps[i].idEspecie &&
                               qualidadeDe(p, layout_.quebraQualidade) == qualidade;
                    });
                    grupoQualidade(i, std::min(fimQualidade, fimProduto), especie, produto);
                    for (; i < std::min(fimQualidade, fimProduto); ++i) totalProduto.soma(ps[i]);
                }
                totalDoProduto(totalProduto, especie, produto);
                // The tare is not carried upwards: only the product total prints an average tare.
                totalEspecie.pecas += totalProduto.pecas;
                totalEspecie.peso += totalProduto.peso;
                // Not reset for a new species, so each product group has its own number in the
                // whole report. Paging compares only this number to find where a product group
                // ends.
                ++produto;
            }
            totalDaEspecie(totalEspecie, especie);
            geral.pecas += totalEspecie.pecas;
            geral.peso += totalEspecie.peso;
            ++especie;
        }
        // Without weighings not even a grand total is written, and the band list stays empty.
        if (!ps.empty()) totalGeral(geral);
        return std::move(bandas_);
    }

private:
    template <typename Mesmo>
    std::size_t fimDoGrupo(std::size_t inicio, Mesmo mesmo) const {
        std::size_t fim = inicio;
        while (fim < dados_.pesagens.size() && mesmo(dados_.pesagens[fim])) ++fim;
        return fim;
    }

    void poe(Banda::Tipo tipo, QStringList textos, int especie, int produto) {
        bandas_.push_back(Banda{tipo, std::move(textos), especie, produto});
    }

    // Writes the bands of one quality group, the weighings from `inicio` up to but not including
    // `fim`. The synthetic report gets a single summary line, or nothing without the quality
    // break. The analytic one gets the weights and, with the break, a subtotal.
    void grupoQualidade(std::size_t inicio, std::size_t fim, int especie, int produto) {
        const auto& ps = dados_.pesagens;
        Soma soma;
        for (std::size_t k = inicio; k < fim; ++k) soma.soma(ps[k]);
        const QString descricao = layout_.quebraQualidade ? ps[inicio].qualidade : QString();
        if (!layout_.analitico) {
            if (layout_.quebraQualidade)
                poe(Banda::Tipo::Qualidade,
                    {tr("Qualidade:"), descricao, formatNumber(soma.pecas, kPecasInteiras), tr("Peças"),
                     formatNumber(soma.peso, kPeso3), tr("Kg")},
                    especie, produto);
            return;
        }
        // The weights of the quality, " 1,234.567 -" each, a few to a line so that long lists run over pages.
        const int porLinha = std::max(1, layout_.pesosPorLinha);
        // With 8 weights to a line, 20 weighings make lines of 8, 8 and 4. The minimum of 1 above
        // keeps this step from being 0, which would loop forever.
        for (std::size_t k = inicio; k < fim; k += std::size_t(porLinha)) {
            QString linha;
            for (std::size_t j = k; j < std::min(fim, k + std::size_t(porLinha)); ++j)
                linha += QLatin1Char(' ') + formatNumber(ps[j].peso, kPeso3) + QStringLiteral(" -");
            poe(Banda::Tipo::Pesos, {linha}, especie, produto);
        }
        if (layout_.quebraQualidade)
            poe(Banda::Tipo::SubtotalQualidade,
                {tr("Qualidade:"), descricao, tr("Subtotal"), formatNumber(soma.pecas, kPecas2), tr("Peças"),
                 formatNumber(soma.peso, kPeso3), tr("Kg")},
                especie, produto);
    }

    void totalDoProduto(const Soma& s, int especie, int produto) {
        if (layout_.analitico)
            poe(Banda::Tipo::TotalProduto,
                {tr("Total do Produto: "), formatNumber(s.pecas, kPecas2), tr("Peças"), formatNumber(s.peso, kPeso2),
                 tr("Kg"), tr("Tara Média"), formatNumber(s.taraMedia(), kPeso3), tr("Kg")},
                especie, produto);
        else
            poe(Banda::Tipo::TotalProduto,
                {tr("Total Produto:"), formatNumber(s.pecas, kPecasInteiras), tr("Peças"), formatNumber(s.peso, kPeso3),
                 tr("Kg")},
                especie, produto);
    }

    // The band carries its species but product -1, so it counts in the height of the species group
    // and not in that of its last product.
    void totalDaEspecie(const Soma& s, int especie) {
        if (layout_.analitico)
            poe(Banda::Tipo::TotalEspecie,
                {tr("Total da Espécie: "), formatNumber(s.pecas, kPecas2), tr("Peças"), formatNumber(s.peso, kPeso2),
                 tr("Kg")},
                especie, -1);
        else
            poe(Banda::Tipo::TotalEspecie,
                {tr("Total Espécie:"), formatNumber(s.pecas, kPecasInteiras), tr("Peças"), formatNumber(s.peso, kPeso3),
                 tr("Kg")},
                especie, -1);
    }

    // Both group numbers are -1, so the grand total belongs to no species and may fall on a page
    // after the last group.
    void totalGeral(const Soma& s) {
        if (layout_.analitico)
            poe(Banda::Tipo::TotalGeral,
                {tr("Total Geral"), formatNumber(s.pecas, kPecas2), tr("Peças"), formatNumber(s.peso, kPeso3),
                 tr("Kg")},
                -1, -1);
        else
            poe(Banda::Tipo::TotalGeral,
                {tr("Total Geral:"), formatNumber(s.pecas, kPecasInteiras), tr("Peças"), formatNumber(s.peso, kPeso3),
                 tr("Kg")},
                -1, -1);
    }

    const DadosRelatorio& dados_;
    const LayoutRelatorio& layout_;
    std::vector<Banda> bandas_;
};

// The height of the bands from `inicio` while `mesmo` holds.
template <typename Mesmo>
double alturaGrupo(const std::vector<Banda>& bandas, std::size_t inicio, Mesmo mesmo) {
    double altura = 0;
    for (std::size_t k = inicio; k < bandas.size() && mesmo(bandas[k]); ++k) altura += alturaBanda(bandas[k].tipo);
    return altura;
}

// The height of the first `n` bands from `inicio`.
double alturaPrimeiras(const std::vector<Banda>& bandas, std::size_t inicio, std::size_t n) {
    double altura = 0;
    for (std::size_t k = inicio; k < bandas.size() && k < inicio + n; ++k) altura += alturaBanda(bandas[k].tipo);
    return altura;
}

}  // namespace

// Repeats the species and product grouping of the band builder and ignores quality, which changes
// no total here. If the grouping keys change in one place they must change in the other, or the
// figures will disagree with the printed report.
std::vector<TotalRelatorio> totaisRelatorio(const DadosRelatorio& dados) {
    std::vector<TotalRelatorio> totais;
    const auto& ps = dados.pesagens;
    Soma geral;
    for (std::size_t i = 0; i < ps.size();) {
        const PesagemRelatorio& especie = ps[i];
        Soma daEspecie;
        while (i < ps.size() && ps[i].idEspecie == especie.idEspecie) {
            const PesagemRelatorio& produto = ps[i];
            Soma doProduto;
            for (;
                 i < ps.size() && ps[i].idEspecie == especie.idEspecie && ps[i].codigoProduto == produto.codigoProduto;
                 ++i)
                doProduto.soma(ps[i]);
            totais.push_back({TotalRelatorio::Nivel::Produto, especie.especie, produto.codigoProduto, produto.produto,
                              doProduto.pecas, doProduto.peso, doProduto.taraMedia()});
            daEspecie.pecas += doProduto.pecas;
            daEspecie.peso += doProduto.peso;
        }
        totais.push_back(
            {TotalRelatorio::Nivel::Especie, especie.especie, std::nullopt, {}, daEspecie.pecas, daEspecie.peso, {}});
        geral.pecas += daEspecie.pecas;
        geral.peso += daEspecie.peso;
    }
    if (!ps.empty())
        totais.push_back({TotalRelatorio::Nivel::Geral, {}, std::nullopt, {}, geral.pecas, geral.peso, {}});
    return totais;
}

std::vector<Banda> montaBandas(const DadosRelatorio& dados, const LayoutRelatorio& layout) {
    return Montador(dados, layout).monta();
}

double alturaBanda(Banda::Tipo tipo) {
    switch (tipo) {
        case Banda::Tipo::Especie:
            return 9;
        case Banda::Tipo::Produto:
            return 6;
        case Banda::Tipo::Pesos:
        case Banda::Tipo::Qualidade:
            return 4.5;
        case Banda::Tipo::SubtotalQualidade:
        case Banda::Tipo::TotalProduto:
        case Banda::Tipo::TotalEspecie:
            return 6;
        case Banda::Tipo::TotalGeral:
            return 9;
    }
    return 5;
}

// Decides at each band whether a new page is needed. Headers ask for room for their whole group,
// other bands only for themselves. There is always at least one page, even without bands.
std::vector<std::vector<int>> paginaBandas(const std::vector<Banda>& bandas, double alturaUtil) {
    std::vector<std::vector<int>> paginas(1);
    double livre = alturaUtil;
    auto novaPagina = [&] {
        // A page with nothing on it is reused, so a band taller than the page cannot leave a blank
        // one before it.
        if (paginas.back().empty()) return;
        paginas.emplace_back();
        livre = alturaUtil;
    };
    for (std::size_t k = 0; k < bandas.size(); ++k) {
        const Banda& banda = bandas[k];
        double precisa = alturaBanda(banda.tipo);
        if (banda.tipo == Banda::Tipo::Especie) {
            const double grupo = alturaGrupo(bandas, k, [&](const Banda& b) { return b.especie == banda.especie; });
            // A species taller than a page asks only for its first three bands: its header, the
            // first product header and the line after it, 9 + 6 + 4.5 = 19.5 mm when that line
            // holds weights.
            precisa = grupo <= alturaUtil ? grupo : alturaPrimeiras(bandas, k, 3);
        } else if (banda.tipo == Banda::Tipo::Produto) {
            const double grupo = alturaGrupo(bandas, k, [&](const Banda& b) { return b.produto == banda.produto; });
            // A product with three lines of weights and no subtotal needs 6 + 3 × 4.5 + 6 = 25.5
            // mm; with 20 mm left it moves whole to the next page. One taller than a page asks for
            // its header and the next band.
            precisa = grupo <= alturaUtil ? grupo : alturaPrimeiras(bandas, k, 2);
        }
        if (precisa > livre) novaPagina();
        paginas.back().push_back(int(k));
        // Only the band's own height is taken; the rest of the group is subtracted as its bands
        // arrive.
        livre -= alturaBanda(banda.tipo);
    }
    return paginas;
}

QString RelatorioPesagem::titulo() const {
    return analitico ? tr("Resumo de Pesagem para Desossa - Analítico")
                     : tr("Resumo de Pesagem para Desossa - Sintético");
}

// Comes to 225 mm. The drawing code has to keep to the same margins, header and footer, or full
// pages will overrun.
double alturaUtilPagina() {
    // A4 is 297 mm tall: 10 mm margins, a 42 mm page header and a 10 mm page footer.
    return 297.0 - 2 * 10.0 - 42.0 - 10.0;
}

// The pages hold indices into `bandas`, so the band list must not be reordered or shortened after
// this step.
RelatorioPesagem montaRelatorio(const DadosRelatorio& dados, const LayoutRelatorio& layout, const QString& impressoEm) {
    RelatorioPesagem r;
    r.analitico = layout.analitico;
    r.cabecalho = dados.cabecalho;
    r.bandas = montaBandas(dados, layout);
    r.paginas = paginaBandas(r.bandas, alturaUtilPagina());
    r.impressoEm = impressoEm;
    return r;
}
