#pragma once

#include "BoardGeometry.h"

#include <QPoint>

#include <array>

// What the keyboard display does when it finds a key held: the keys in the order they are
// asked, the first held one wins.
struct KeyHighlightRow {
    enum Kind {
        Draw,        // draw the picture on the keyboard (or on the clear button)
        Layer,       // show a layer of the board as the keyboard's backdrop
        OptionLayer, // the Option layer, or Option+Shift when Shift is held too
        CommandDraw, // the Command highlight at both Command keys
    };
    int macKeyCode;
    Kind kind;
    const char *picture;      // the highlight picture of Draw and CommandDraw rows
    board::Layer layer;       // the layer of Layer rows
    bool onClearButton;       // Draw on the clear button instead of the keyboard
    bool clearButtonAfter;    // then draw the released clear button (Shift, Caps Lock)
    bool setsFlag;            // the picture must be put back once no key is held
    QPoint at;                // where a Draw row draws (first Command key for CommandDraw)
    QPoint at2;               // the second Command key
};

constexpr int kKeyHighlightRows = 60;
const std::array<KeyHighlightRow, kKeyHighlightRows> &keyHighlightTable();
