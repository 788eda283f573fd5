/*
 * Program entry: passes the arguments on to the eraser's start.
 */
#include "eraser/RegDelMain.h"

int main(int argc, char** argv)
{
    return RegDelMain(argc, argv);
}
