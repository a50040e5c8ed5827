#pragma once

#include <QPixmap>
#include <QString>

class Sound;

// The application's resources folder: beside the executable when it runs from the build tree,
// the installed data folder otherwise. Tests point it elsewhere.
QString resourcesFolder();
void setResourcesFolder(const QString &folder);
// Forgets every cached picture and sound, as at a fresh start (tests only).
void resetResourceCaches();
// Starts decoding these picture files on a worker thread, so that start-up need not wait for
// them; the accessors take the decoded pictures when they are first asked for.
void prefetchPictures(const QStringList &files);

// Pictures: opened by file name on first use and kept for the application's life; every caller
// gets the same object. A picture whose file cannot be opened is nullptr and tried again on the
// next call.
#define KEYWRIGHT_PICTURES(X)                                                                       \
    X(BackPicture, "BackPicture.png")                                                              \
    X(CrBT, "CrBT.png")                                                                            \
    X(KBS1, "KBS1.png")                                                                            \
    X(KBS2, "KBS2.png")                                                                            \
    X(KBS3, "KBS3.png")                                                                            \
    X(KBS4, "KBS4.png")                                                                            \
    X(KBS6, "KBS6.png")                                                                            \
    X(KBS7, "KBS7.png")                                                                            \
    X(Keybord0, "Keybord0.png")                                                                    \
    X(Keybord1, "Keybord1.png")                                                                    \
    X(Keybord2, "Keybord2.png")                                                                    \
    X(Keybord3, "Keybord3.png")                                                                    \
    X(Keybord4, "Keybord4.png")                                                                    \
    X(Keybord5, "Keybord5.png")                                                                    \
    X(Keybord7, "Keybord7.png")                                                                    \
    X(Keybord8, "Keybord8.png")                                                                    \
    X(Keybord9, "Keybord9.png")                                                                    \
    X(Keybord10, "Keybord10.png")                                                                  \
    X(Keybord11, "Keybord11.png")                                                                  \
    X(Keybord12, "Keybord12.png")                                                                  \
    X(PBP0, "PBP0.png")                                                                            \
    X(PBP1, "PBP1.png")                                                                            \
    X(PBP2, "PBP2.png")                                                                            \
    X(PBP3, "PBP3.png")                                                                            \
    X(PBP4, "PBP4.png")                                                                            \
    X(PBP5, "PBP5.png")                                                                            \
    X(PBPS0, "PBPS0.png")                                                                          \
    X(PBPS1, "PBPS1.png")                                                                          \
    X(Speaker0, "Speaker 0.png")                                                                   \
    X(Speaker1, "Speaker1.png")                                                                    \
    X(Speaker2, "Speaker2.png")                                                                    \
    X(Speaker3, "Speaker3.png")                                                                    \
    X(Speed0, "Speed0.png")                                                                        \
    X(Speed1, "Speed1.png")                                                                        \
    X(Speed2, "Speed2.png")                                                                        \
    X(Speed3, "Speed3.png")

#define KEYWRIGHT_DECLARE_PICTURE(name, file) const QPixmap *name();
KEYWRIGHT_PICTURES(KEYWRIGHT_DECLARE_PICTURE)
#undef KEYWRIGHT_DECLARE_PICTURE

// A picture by its accessor's name ("KBS1"), for tables that name pictures.
const QPixmap *pictureByName(const QString &name);

// Sounds: tried once; a sound whose file fails to open is nullptr for the rest of the run.
const Sound *click();
const Sound *Ret();
