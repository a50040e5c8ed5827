#pragma once

#include <QtGlobal>

// The tick counter of the platform: sixtieths of a second since the program started.
qint64 Ticks();
