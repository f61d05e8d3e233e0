#pragma once

#include <QApplication>
#include <cstdio>
#include <exception>

// The main of a benchmark that drives screens: the offscreen platform unless another one is asked for, the
// application, and the measurement, whose failure is printed under the benchmark's name.
inline int principalComTelas(int argc, char** argv, const char* nome, int (*mede)()) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    try {
        return mede();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", nome, e.what());
        return 1;
    }
}
