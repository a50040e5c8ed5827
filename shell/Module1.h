#pragma once

class QWidget;
class InputSourceService;

// Module-level state and the calls to the desktop's services.
namespace Module1 {

// The editor has unsaved changes: set by a key in the editor's title field and a change of the
// list's selection, cleared when the editor closes. A save does not clear it.
extern bool noteChanged;

// Selects the keyboard input source for Roman letters, so typed keys arrive as plain English
// characters even when a Japanese input method was on. Every caller passes 0.
void KeyScript(long long n);
void setInputSource(InputSourceService *source);

// The application object of the platform.
QWidget *NSApp();

// Lets the window be moved by dragging any part of its background.
void SetMovableWindow(QWidget *window);

} // namespace Module1
