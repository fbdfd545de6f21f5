// Draws every picture, synthesises every sound and writes the cursor of the
// game into one folder (assets/generated/ when run by the regenerate script),
// with the list of the pictures it drew (pictures.txt) for the build.
// The output is the same, byte for byte, on every run.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStringList>

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "assets/ani_file.h"
#include "assets/chrome_pictures.h"
#include "assets/generator/jpeg_writer.h"
#include "assets/generator/makers.h"
#include "assets/generator/wave_writer.h"
#include "assets/looks.h"
#include "assets/zooms.h"
#include "assets/generator/draw_kit.h"

namespace {

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

void MakeFolder(const QString& path) {
    if (!QDir().mkpath(path)) throw std::runtime_error("cannot create " + path.toStdString());
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    try {
        using namespace pelm::gen;
        MakeFolder(out + "/pictures");
        MakeFolder(out + "/waves");
        MakeFolder(out + "/music");
        MakeFolder(out + "/icons");

        // Every picture as it is written; the build embeds the pictures of this
        // list (pictures.txt, one file name a line) and no others.
        QStringList pictures;
        auto picture = [&out, &pictures](const std::string& name) {
            pictures << QString::fromStdString(name) + ".jpg";
            return out + "/pictures/" + pictures.back();
        };
        // Every zoom's set: the window's pictures and the ball sheets drawn for
        // the zoom (not stretched), under the zoom's names; the menu icons are
        // the menus' and stay at their size.
        for (const int zoom : pelm::kZooms) {
            const auto named = [zoom](const std::string& name) { return pelm::ZoomedPictureName(name, zoom); };
            const auto scaled = [zoom](int length) {
                return static_cast<int>(std::ceil(length * zoom / 100.0 - 1e-6));
            };
            // Full colour resolution everywhere but the big black backdrop: edges of
            // balls, thin lines and text stay clean. A ball sheet is drawn for
            // the zoom's whole cell.
            {
                const DrawScaleScope sheetScale(pelm::ZoomedCell(33, zoom) / 33.0);
                for (const pelm::BallLook look : pelm::kBallLooks) {
                    Write(picture(named(pelm::BallSheetName(look))), EncodeJpeg(MakeBallSheet(look), 95, true));
                }
            }
            const DrawScaleScope scale(zoom / 100.0);
            Write(picture(named("backdrop")), EncodeJpeg(MakeBackdrop(), 92, false));
            // Every chrome picture and menu icon of the table, under its role and at
            // its size, in every skin: none can be left out or added beside it.
            for (const pelm::Skin skin : pelm::kSkins) {
                for (const pelm::ChromePictureEntry& entry : pelm::kChromePictures) {
                    if (entry.kind == pelm::ChromeKind::MenuIcon && zoom != pelm::kBaseZoom) continue;
                    const QImage image = entry.kind == pelm::ChromeKind::MenuIcon
                                             ? DrawMenuIcon(entry.picture, skin)
                                             : DrawWindowPiece(entry.picture, skin);
                    const QString role =
                        QString::fromLatin1(entry.role.data(), static_cast<qsizetype>(entry.role.size()));
                    if (image.size() != QSize(scaled(entry.width), scaled(entry.height))) {
                        throw std::runtime_error(QStringLiteral("%1 is drawn %2 x %3, the table says %4 x %5 at %6 %")
                                                     .arg(role)
                                                     .arg(image.width())
                                                     .arg(image.height())
                                                     .arg(entry.width)
                                                     .arg(entry.height)
                                                     .arg(zoom)
                                                     .toStdString());
                    }
                    Write(picture(named(pelm::ChromePictureName(entry.picture, skin))), EncodeJpeg(image, 95, true));
                }
                // The key of ball colours of the other looks (the first look's is the
                // chrome table's own picture, written above).
                for (const pelm::BallLook look : pelm::kBallLooks) {
                    if (look == pelm::BallLook::First) continue;
                    Write(picture(named(pelm::BallKeyName(look, skin))),
                          EncodeJpeg(MakeBallKey(look, skin), 95, true));
                }
            }
            if (zoom == pelm::kBaseZoom) Write(picture("app"), EncodeJpeg(MakeAppIcon(), 95, true));
        }
        Write(out + "/pictures.txt", (pictures.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        // The desktop's icons: every size of the hicolor theme the game installs.
        for (const int size : {16, 24, 32, 48, 64, 128, 256})
            Write(out + QStringLiteral("/icons/pelm-balls-%1.png").arg(size), EncodeAppIconPng(size));
        Write(out + "/icons/pelm-balls.svg", MakeAppIconSvg());

        const std::vector<Sound> effects = MakeEffects();
        for (std::size_t i = 0; i < effects.size(); ++i) {
            Write(out + QStringLiteral("/waves/WAVE%1.wav").arg(i + 1),
                  EncodeWave8(effects[i].rate, effects[i].samples, static_cast<std::uint32_t>(200 + i)));
        }
        const Sound tune = MakeTune();
        Write(out + "/music/01-green-marbles.wav", EncodeWave16(tune.rate, tune.samples, 300));

        Write(out + "/cur.ani", pelm::WriteAni(MakeCursor()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pelm-assets-gen: %s\n", e.what());
        return 1;
    }
    return 0;
}
