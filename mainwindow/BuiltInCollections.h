#pragma once

#include <QString>

// The fifteen practice texts shipped with the application, compiled into the executable.
namespace BuiltInCollections {
constexpr int kCount = 15;
// The whole typing text of collection index (0..14), trailer included; empty for another index.
QString text(int index);
} // namespace BuiltInCollections
