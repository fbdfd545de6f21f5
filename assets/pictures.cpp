/*
 * Loads pictures and sounds by name from the Qt resources built into the program. Both go through
 * ReadResource, which throws when a file can't be opened; pictures are then decoded, while sounds
 * are returned as raw file bytes.
 */
#include "assets/pictures.h"

#include "assets/jpeg_decoder.h"

#include <QFile>

#include <stdexcept>

namespace pelm {
namespace {

QByteArray ReadResource(const QString& path, const QString& what) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error(QStringLiteral("%1 is missing (%2)").arg(what, path).toStdString());
    }
    return file.readAll();
}

}  // namespace

QImage LoadPicture(const QString& name) {
    const QString what = QStringLiteral("picture \"%1\"").arg(name);
    const QByteArray bytes = ReadResource(QStringLiteral(":/pictures/%1.jpg").arg(name), what);
    try {
        return DecodeJpeg(bytes);
    } catch (const JpegError& e) {
        // Rethrown with the picture's name, which DecodeJpeg doesn't know.
        throw std::runtime_error(
            QStringLiteral("%1 is corrupt: %2").arg(what, QString::fromUtf8(e.what())).toStdString());
    }
}

QImage LoadPicture(ChromePicture picture) {
    const std::string_view role = Entry(picture).role;
    // The size is passed because a string_view need not end in a null.
    return LoadPicture(QString::fromLatin1(role.data(), static_cast<qsizetype>(role.size())));
}

QByteArray LoadWave(const QString& name) {
    return ReadResource(QStringLiteral(":/waves/%1.wav").arg(name), QStringLiteral("sound \"%1\"").arg(name));
}

}  // namespace pelm
