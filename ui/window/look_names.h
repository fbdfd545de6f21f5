// The names of the ball looks and skins as the menus and the settings show
// them, in the game's language (its row in assets/looks.h gives it in Russian,
// each translation in its own; a language's own name: language.h, OwnName).
#pragma once

#include <QCoreApplication>
#include <QString>

#include "assets/looks.h"

namespace pelm {

inline QString NameOf(BallLook look) { return QCoreApplication::translate(kLooksContext, Entry(look).name); }
inline QString NameOf(Skin skin) { return QCoreApplication::translate(kLooksContext, Entry(skin).name); }

}  // namespace pelm
