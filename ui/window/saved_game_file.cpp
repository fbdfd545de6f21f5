#include "ui/window/saved_game_file.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>

#include <cerrno>

#include "storage/profile_file.h"
#include "storage/regular_file.h"
#include "storage/stored_keys.h"

namespace pelm {
namespace {

// A key is in the file when two different defaults read back the same text.
bool HasKey(const ProfileFile& file, std::string_view section, std::string_view key) {
    return file.ReadString(section, key, "") == file.ReadString(section, key, "-");
}

// A file holds a saved game when any key that saving writes is in it; an
// empty one or one of other sections only holds none. A file written by hand
// with a few of the keys still loads.
bool HoldsSavedGame(const ProfileFile& file) {
    return stored::AnySavedGameKey(
        [&](std::string_view section, std::string_view key) { return HasKey(file, section, key); });
}

}  // namespace

std::string LocalFilePath(const QUrl& url) {
    QByteArray path = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    // As QUrl::toLocalFile: a host names a share, //host/path.
    if (!url.host().isEmpty()) path.prepend(QFile::encodeName(QStringLiteral("//") + url.host()));
    return path.toStdString();
}

QString ShownPath(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

SavedGameFile ReadSavedGameFile(const std::string& path, bool named) {
    SavedGameFile result;
    std::string bytes;
    const FileRead read = ReadRegularFile(path, bytes, MaxProfileFileSize);
    const int error = errno;
    QString reason;
    switch (read) {
        case FileRead::Ok:
            if (HoldsSavedGame(ProfileFile::FromBytes(bytes))) {
                result.bytes = std::move(bytes);
                return result;
            }
            if (named) reason = QCoreApplication::translate("MainWindow", "в нём нет сохранённой игры");
            break;
        case FileRead::Missing:
            if (named) reason = QCoreApplication::translate("MainWindow", "нет такого файла");
            break;
        case FileRead::NotRegular: reason = QCoreApplication::translate("MainWindow", "не обычный файл"); break;
        case FileRead::TooLarge: reason = QCoreApplication::translate("MainWindow", "слишком большой файл"); break;
        case FileRead::Failed:
            reason = error == EACCES || error == EPERM ? QCoreApplication::translate("MainWindow", "нет доступа")
                                                       : QCoreApplication::translate("MainWindow", "файл не читается");
            break;
    }
    result.message = QCoreApplication::translate("MainWindow", "Нет сохранённой игры");
    if (!reason.isEmpty()) result.message += QLatin1Char('\n') + ShownPath(path) + QLatin1Char('\n') + reason;
    return result;
}

}  // namespace pelm
