#pragma once

#include "orders/relatoriopesagem.h"

#include <QImage>

class QPrinter;

// Draws the weighing report on A4 pages of a printer (a real one, a PDF file or the preview's pages): the page
// header with the company's logo and the order, the bands of each page, and the page footer "Página N de M".
void desenhaRelatorio(QPrinter& impressora, const RelatorioPesagem& relatorio, const QImage& logo);
