// Switching the ball look or the skin (each sheet or picture is decoded the
// first time it is chosen, so these time the switch itself after one round),
// and making the window with the default and with a stored non-default choice.
//   QT_QPA_PLATFORM=offscreen build-rel/bench/ui/pelm_window_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include "ui/window/error_report.h"
#include "ui/window/main_window.h"

namespace {

std::unique_ptr<pelm::MainWindow> MakeForm(const QTemporaryDir& dir) {
    pelm::MainWindow::Settings settings;
    settings.appDir = dir.path() + QLatin1Char('/');
    settings.openAudio = false;
    return std::make_unique<pelm::MainWindow>(settings);
}

void WriteOptions(const QTemporaryDir& dir, const char* text) {
    QFile file(dir.path() + QStringLiteral("/options.ini"));
    if (file.open(QIODevice::WriteOnly)) file.write(text);
}

void BM_SwitchBallLook(benchmark::State& state) {
    QTemporaryDir dir;
    auto form = MakeForm(dir);
    form->SetBallLook(pelm::BallLook::Flat);
    form->SetBallLook(pelm::BallLook::Glass);
    bool flat = true;
    for (auto _ : state) {
        form->SetBallLook(flat ? pelm::BallLook::Flat : pelm::BallLook::Glass);
        flat = !flat;
    }
}
BENCHMARK(BM_SwitchBallLook)->Unit(benchmark::kMillisecond);

void BM_SwitchSkin(benchmark::State& state) {
    QTemporaryDir dir;
    auto form = MakeForm(dir);
    bool night = true;
    for (auto _ : state) {
        form->SetSkin(night ? pelm::Skin::Night : pelm::Skin::Main);
        night = !night;
    }
}
BENCHMARK(BM_SwitchSkin)->Unit(benchmark::kMillisecond);

void BM_StartUp(benchmark::State& state) {
    QTemporaryDir dir;
    if (state.range(0) != 0) WriteOptions(dir, "[options]\r\nballs=2\r\nskin=1\r\n");
    for (auto _ : state) {
        auto form = MakeForm(dir);
        benchmark::DoNotOptimize(form.get());
    }
    state.SetLabel(state.range(0) != 0 ? "gem look, night skin stored" : "no options.ini");
}
BENCHMARK(BM_StartUp)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // No cursor file in the bench's folder: its message is not shown.
    pelm::SetMessageBoxFunction([](const QString&) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
