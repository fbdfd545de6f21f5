#include "assets/generator/wave_writer.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>

#include "assets/generator/draw_kit.h"

namespace pelm::gen {
namespace {

void Put32(QByteArray& out, quint32 v) {
  char b[4];
  qToLittleEndian(v, b);
  out.append(b, 4);
}
void Put16(QByteArray& out, quint16 v) {
  char b[2];
  qToLittleEndian(v, b);
  out.append(b, 2);
}

QByteArray Wrap(int rate, int bits, const QByteArray& data) {
  const auto bytesPerSample = static_cast<quint16>(bits / 8);
  QByteArray out("RIFF");
  Put32(out, static_cast<quint32>(4 + 8 + 16 + 8 + data.size() + (data.size() & 1)));
  out.append("WAVE");
  out.append("fmt ");
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, static_cast<quint32>(rate));
  Put32(out, static_cast<quint32>(rate) * bytesPerSample);
  Put16(out, bytesPerSample);
  Put16(out, static_cast<quint16>(bits));
  out.append("data");
  Put32(out, static_cast<quint32>(data.size()));
  out.append(data);
  if (data.size() & 1) out.append('\0');
  return out;
}

}  // namespace

QByteArray EncodeWave8(int rate, const std::vector<double>& samples, std::uint32_t ditherSeed) {
  Rng rng(ditherSeed);
  QByteArray data;
  data.reserve(static_cast<qsizetype>(samples.size()));
  for (double s : samples) {
    const double dither = rng.Uniform() - rng.Uniform();  // triangular, one step wide
    const double v = std::clamp(128.0 + s * 127.0 + dither, 1.0, 254.0);
    data.append(static_cast<char>(static_cast<unsigned char>(std::lround(v))));
  }
  return Wrap(rate, 8, data);
}

QByteArray EncodeWave16(int rate, const std::vector<double>& samples, std::uint32_t ditherSeed) {
  Rng rng(ditherSeed);
  QByteArray data;
  data.reserve(static_cast<qsizetype>(samples.size()) * 2);
  for (double s : samples) {
    const double dither = rng.Uniform() - rng.Uniform();
    const double v = std::clamp(s * 32767.0 + dither, -32767.0, 32767.0);
    Put16(data, static_cast<quint16>(static_cast<qint16>(std::lround(v))));
  }
  return Wrap(rate, 16, data);
}

}  // namespace pelm::gen
