/*
 * Passes the command line to runKeywright and returns its exit code.
 */
#include "Startup.h"

int main(int argc, char **argv) { return runKeywright(argc, argv); }
