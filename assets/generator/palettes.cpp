// The palette of every skin of assets/looks.h: "Основной" is the game's green
// and silver; "Ночной" is blue-black graphite with amber names, dim enough for
// a dark room. The window's ground and the menus' icon column come from the
// skin's row, so the pictures and the window agree.
#include "assets/generator/draw_kit.h"

#include <stdexcept>

namespace pelm::gen {
namespace {

// Rgb8 holds three bytes, so each channel already lies in QColor's 0 to 255 range; the alpha that
// isn't given defaults to 255, fully opaque.
QColor FromRgb(Rgb8 c) { return QColor(c.r, c.g, c.b); }

}  // namespace

// Hands out a reference to one of two function-local statics. The first call builds both,
// whichever skin it asks for, and they live until the program exits, so a caller may keep the
// reference. The initialisers name Skin::Main and Skin::Night outright because they run only once:
// reading the `skin` argument there would freeze the colours of the first call.
const Palette& PaletteOf(Skin skin) {
    // Only `window` and `menuColumn` come from kSkinTable, here (0, 48, 0) and (0, 128, 0); change
    // them there, not here. The six `metal` tones run from lightest to darkest, and both palettes
    // keep that order. `plateFill` alone has an alpha: 200 of 255 lets about a fifth of what lies
    // beneath show through. Designated initialisers must follow the order of Palette's fields, and
    // a field left out gets its default without an error.
    static const Palette kMain{
        .window = FromRgb(ColoursOf(Skin::Main).window),
        .menuColumn = FromRgb(ColoursOf(Skin::Main).menuColumn),
        .metal = {QColor(226, 236, 224), QColor(196, 212, 194), QColor(150, 170, 148), QColor(122, 144, 120),
                  QColor(84, 106, 82), QColor(38, 60, 38)},
        .ground = QColor(0, 40, 0),
        .gridLine = QColor(0, 72, 8),
        .groundGlow = QColor(0, 96, 16),
        .frameShadow = QColor(0, 16, 0),
        .frameLight = QColor(150, 200, 150),
        .frameInnerLight = QColor(70, 110, 70),
        .rivetLight = QColor(240, 248, 238),
        .rivetBody = QColor(150, 168, 148),
        .rivetRim = QColor(50, 70, 50),
        .rivetOutline = QColor(20, 40, 20),
        .rivetSlot = QColor(40, 60, 40),
        .plateRim = QColor(60, 140, 60),
        .plateFill = QColor(0, 30, 0, 200),
        .keyPlateFill = QColor(0, 24, 0),
        .titleTop = QColor(0, 40, 0),
        .titleBottom = QColor(0, 84, 10),
        .titleEdge = QColor(20, 50, 20),
        .nameplateFill = QColor(0, 48, 0),
        .nameplateEdge = QColor(40, 64, 40),
        .grooveDark = QColor(40, 64, 40),
        .grooveLight = QColor(236, 244, 234),
        .railDark = QColor(30, 50, 30),
        .railLight = QColor(230, 240, 228),
        .minimiseTop = QColor(60, 150, 60),
        .minimiseBottom = QColor(10, 70, 10),
        .closeTop = QColor(200, 70, 60),
        .closeBottom = QColor(110, 20, 20),
        .buttonEdge = QColor(20, 36, 20),
        .buttonSign = QColor(245, 250, 240),
        .keyTop = QColor(80, 170, 80),
        .keyBottom = QColor(0, 60, 0),
        .keyEdge = QColor(20, 40, 20),
        .keySign = QColor(240, 250, 236),
        .lampHousing = QColor(70, 90, 70),
        .lampRim = QColor(30, 46, 30),
        .arrow = QColor(90, 220, 90),
    };
    // The table gives (8, 12, 22) for `window` and (18, 40, 72) for `menuColumn`. `keySign` and
    // `arrow` are the amber accents among the blues, and `plateFill` is a little denser than in
    // the main palette, 210 of 255.
    static const Palette kNight{
        .window = FromRgb(ColoursOf(Skin::Night).window),
        .menuColumn = FromRgb(ColoursOf(Skin::Night).menuColumn),
        .metal = {QColor(112, 120, 142), QColor(84, 92, 114), QColor(54, 60, 78), QColor(42, 48, 64),
                  QColor(24, 28, 40), QColor(6, 8, 14)},
        .ground = QColor(6, 10, 22),
        .gridLine = QColor(20, 32, 62),
        .groundGlow = QColor(16, 28, 60),
        .frameShadow = QColor(0, 0, 6),
        .frameLight = QColor(96, 116, 168),
        .frameInnerLight = QColor(40, 52, 86),
        .rivetLight = QColor(206, 214, 230),
        .rivetBody = QColor(100, 108, 128),
        .rivetRim = QColor(28, 32, 46),
        .rivetOutline = QColor(6, 8, 14),
        .rivetSlot = QColor(22, 26, 38),
        .plateRim = QColor(64, 96, 160),
        .plateFill = QColor(2, 6, 18, 210),
        .keyPlateFill = QColor(2, 6, 16),
        .titleTop = QColor(4, 8, 22),
        .titleBottom = QColor(22, 36, 74),
        .titleEdge = QColor(8, 12, 28),
        .nameplateFill = QColor(8, 12, 26),
        .nameplateEdge = QColor(24, 30, 48),
        .grooveDark = QColor(16, 20, 32),
        .grooveLight = QColor(120, 130, 156),
        .railDark = QColor(6, 8, 16),
        .railLight = QColor(120, 132, 160),
        .minimiseTop = QColor(60, 90, 160),
        .minimiseBottom = QColor(10, 20, 64),
        .closeTop = QColor(176, 56, 64),
        .closeBottom = QColor(80, 10, 22),
        .buttonEdge = QColor(4, 6, 14),
        .buttonSign = QColor(232, 238, 252),
        .keyTop = QColor(76, 108, 180),
        .keyBottom = QColor(8, 18, 60),
        .keyEdge = QColor(4, 8, 22),
        .keySign = QColor(255, 214, 120),
        .lampHousing = QColor(40, 44, 58),
        .lampRim = QColor(6, 8, 14),
        .arrow = QColor(255, 190, 70),
    };
    // A new skin adds its palette here.
    switch (skin) {
        // With no default label, a compiler that warns about unhandled enumerators can point here
        // when Skin grows.
        case Skin::Main: return kMain;
        case Skin::Night: return kNight;
    }
    // Reached only by a value that has no case, such as static_cast<Skin>(2). Without the throw,
    // control would run off the end of a function that must return a reference, which is undefined
    // behaviour.
    throw std::logic_error("a skin without a palette");
}

}  // namespace pelm::gen
