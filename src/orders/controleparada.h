#pragma once

#include "forms/form5.h"
#include "orders/parada.h"

#include <QFrame>
#include <functional>
#include <vector>

class DetectorOciosidade;
class QGridLayout;
class QLabel;
class TileParada;
namespace vemra {
class ClockTimer;
}

// The production-stop window: it covers the whole screen while the workstation is stopped, shows who stopped
// which line since when with a running chronometer, and closes only once the operator has chosen a stop
// category and a reason; closing it ends the stop. It also watches the whole application for the idle time
// and opens a stop by itself when nobody touched the station for that long while an order is active there.
//
// One window (`F_ControleParadaProducao`) lives as long as the entry screen that creates it; the weighing
// station uses it too.
class TF_ControleParadaProducao : public TF_Single_Form5 {
    Q_OBJECT

public:
    // `horaServidor` and `relogioOcioso` replace the server's clock and the idle watch's clock (tests).
    explicit TF_ControleParadaProducao(QWidget* parent = nullptr, ControleParada::Relogio horaServidor = {},
                                       std::function<qint64()> relogioOcioso = {});
    ~TF_ControleParadaProducao() override;

    // ---- called by the entry screen and the weighing station
    // Starts watching for idleness on the line and finishes first a stop this station left open.
    void gerenciarParada(TPrograma programa, double idLinhaProducao);
    void atualizaLinhaProducao(double idLinhaProducao);
    void setIdTabelaPCP(double idTabelaPcp);
    // "&Parar": a stop that starts now.
    void ativaParadaProducao();

    // ---- controls
    QToolButton* B_Logoff = nullptr;
    QToolButton* SpeedButton1 = nullptr;  // &Voltar
    QLabel* lblTitulo = nullptr;
    QLabel* lblOperador = nullptr;
    QLabel* lblEstacao = nullptr;
    QLabel* lblLinha = nullptr;
    QLabel* lblParadoDesde = nullptr;
    QLabel* lblCronometro = nullptr;
    QWidget* DBCtrlGrid1 = nullptr;           // category tiles
    QWidget* DBCtrlGrid2 = nullptr;           // reason tiles
    vemra::ClockTimer* cronoTimer = nullptr;  // one-second ticks of the chronometer
    DetectorOciosidade* TimerOcioso = nullptr;

    ControleParada& controle() { return controle_; }
    // Category and reason tiles as they are shown.
    const std::vector<TileParada*>& tilesCategoria() const { return categorias_; }
    const std::vector<TileParada*>& tilesMotivo() const { return motivos_; }

    // What "&Logoff" does once confirmed: ends this application (its windows close and the host's application
    // quits). Tests put something harmless in its place.
    std::function<void()> encerraAplicacao;
    void B_LogoffClick();

    // Clicking a tile.
    void lblDescricaoCategoriaParadaClick(TileParada* tile);
    void lblDescricaoMotivoClick(TileParada* tile);

protected:
    bool FormCloseQuery() override;
    bool FormKeyDown(QKeyEvent* tecla, QWidget* controle) override;
    void showEvent(QShowEvent* evento) override;
    void retraduz() override;

private:
    void TimerOciosoTimer();
    void cronoTimerTimer();
    void mostraParada();
    void mostraMotivos(double idCategoria);
    void efeitoBotoes(TileParada* tile);
    // Keys among the tiles: arrows move, Enter or Space chooses, a number chooses that tile of the block.
    bool teclaNosTiles(int tecla, TileParada* tile);
    void escolhe(TileParada* tile);
    static void focaTile(const std::vector<TileParada*>& tiles, int indice);
    void EncerraProcessos();
    QWidget* donoDosAvisos() const;

    ControleParada controle_;
    std::vector<TileParada*> categorias_;
    std::vector<TileParada*> motivos_;
    std::vector<QLabel*> titulos_;
    QGridLayout* gradeCategorias_ = nullptr;
    QGridLayout* gradeMotivos_ = nullptr;
    bool saindo_ = false;
};

// One tile of a tile grid: a word-wrapped description on a coloured block; the chosen one is yellow.
class TileParada : public QFrame {
    Q_OBJECT

public:
    // `numero` is the key that chooses the tile (1 to 9; 0 shows none).
    TileParada(const ItemParada& item, int numero, QSize tamanho, QWidget* parent);
    const ItemParada& item() const { return item_; }
    QString texto() const;
    // Normal, flashing (just clicked) or chosen.
    enum class Estado { Normal, Piscando, Escolhido };
    void setEstado(Estado estado);
    Estado estado() const { return estado_; }

signals:
    void clicado();

protected:
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;

private:
    void pinta();

    ItemParada item_;
    QLabel* rotulo_ = nullptr;
    QLabel* numero_ = nullptr;
    Estado estado_ = Estado::Normal;
};

extern TF_ControleParadaProducao* F_ControleParadaProducao;
