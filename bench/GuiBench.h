#pragma once

// The main of the screen benchmarks: the offscreen platform unless another one
// is set, and the program's look, so a paint costs what it costs in the program.

#include "ui/Stil.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace brax {

inline int bildschirmBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    stilAnwenden(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace brax
