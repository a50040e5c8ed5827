/*
 * Makes the event-based reader the key-state reader, with no X11 query.
 */
#include "Services.h"

std::unique_ptr<KeyStateService> createKeyState() { return createEventKeyState(); }
