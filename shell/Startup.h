#pragma once

// Starts Keywright and runs it until it quits; returns the exit code.
int runKeywright(int argc, char **argv);
