#pragma once

#include <QString>

// Where Dawnly itself lives, as the login list names it: its installed desktop entry, else the program.
class TQApplicationBundle {
public:
    static QString path();
    // The name Dawnly's own autostart entry carries, whichever program it runs.
    static QString displayName();
};
