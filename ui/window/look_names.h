// The names of the ball looks, skins and languages as the menus and the
// settings show them: a look's or a skin's in the game's language (its row in
// assets/looks.h gives it in Russian, pelm-balls_en.ts in English), a
// language's in its own words.
#pragma once

#include <QCoreApplication>
#include <QString>

#include "assets/looks.h"

namespace pelm {

inline QString NameOf(BallLook look) { return QCoreApplication::translate(kLooksContext, Entry(look).name); }
inline QString NameOf(Skin skin) { return QCoreApplication::translate(kLooksContext, Entry(skin).name); }
inline QString OwnNameOf(Language language) { return QString::fromUtf8(Entry(language).ownName); }

}  // namespace pelm
