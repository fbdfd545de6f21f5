// Reading the generated asset files from the source tree in tests.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <stdexcept>

namespace pelm::test {

inline QByteArray ReadFileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

inline QString GeneratedPath(const QString& relative) { return QStringLiteral(PELM_GENERATED_DIR "/") + relative; }

}  // namespace pelm::test
