// The editor benchmarks' main: a widget application on the off-screen platform.
#include "bench/BenchMain.h"

#include <QApplication>

int main(int argc, char** argv)
{
    return RunBenchmarks<QApplication>(argc, argv);
}
