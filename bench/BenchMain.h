#pragma once
// The main of a benchmark program that needs a Qt application (of kind App) on
// the off-screen platform.
#include <QByteArray>
#include <QtGlobal>

#include <benchmark/benchmark.h>

template <typename App> int RunBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
