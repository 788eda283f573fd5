// The editor's benchmarks drive its real window: a widget application on the
// off-screen platform, with a registry of its own so that the window's settings
// go nowhere.
#include "bench/BenchMain.h"
#include "tests/support/TempRegistry.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const testsupport::TempRegistry registry;
    return RunBenchmarks<QApplication>(argc, argv);
}
