/*
 * Composes wave files in memory, keeps them in a folder that lives as long as its TempFolder, and
 * passes work between threads. ToneWave builds its header from the little-endian Put helpers, and
 * WriteBytes puts the result on disk. In UiQueue, the function from Poster appends under mutex_
 * and signals arrived_; RunNext takes the oldest task and runs it on the calling thread.
 */
#include "tests/media/media_test_support.h"

#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace pelm::test {

namespace {

void PutU32(std::vector<std::byte>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::byte>((v >> (8 * i)) & 0xFFu));
}
void PutU16(std::vector<std::byte>& out, std::uint16_t v) {
    out.push_back(static_cast<std::byte>(v & 0xFFu));
    out.push_back(static_cast<std::byte>(v >> 8));
}
void PutTag(std::vector<std::byte>& out, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::byte>(tag[i]));
}

}  // namespace

TempFolder::TempFolder() {
    static int serial = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("pelm-media-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
    // A folder left behind by an earlier process with the same id would otherwise hand its files
    // to this test.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    // The error_code overload reports a failed removal instead of throwing, which in a destructor
    // would end the process.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::vector<std::byte> ToneWave(int ms, int sampleRate, double hz) {
    const auto samples = static_cast<std::uint32_t>(static_cast<long long>(sampleRate) * ms / 1000);
    std::vector<std::byte> out;
    PutTag(out, "RIFF");
    // The size counts what follows this field: 4 for WAVE, 24 for the format chunk and 8 for the
    // data header make 36, so 120 ms at 22050 Hz, which is 2646 samples, gives 2682.
    PutU32(out, 36 + samples);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, 1);  // mono
    PutU32(out, static_cast<std::uint32_t>(sampleRate));
    PutU32(out, static_cast<std::uint32_t>(sampleRate));  // bytes per second
    PutU16(out, 1);                                       // block align
    PutU16(out, 8);                                       // bits per sample
    PutTag(out, "data");
    PutU32(out, samples);
    for (std::uint32_t i = 0; i < samples; ++i) {
        const double s = std::sin(2.0 * std::numbers::pi * hz * i / sampleRate);
        // Unsigned 8-bit samples rest at 128; a swing of 100 keeps them within 28 to 228, so none
        // wraps.
        out.push_back(static_cast<std::byte>(static_cast<int>(128.0 + 100.0 * s)));
    }
    return out;
}

void WriteBytes(const std::filesystem::path& file, const std::vector<std::byte>& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

// A file that cannot be opened reads as an empty string, unlike the writers, which throw.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::function<void(std::function<void()>)> UiQueue::Poster() {
    // The function holds a bare pointer to this queue, so the queue must outlive whoever posts
    // through it.
    return [this](std::function<void()> task) {
        {
            std::lock_guard lock(mutex_);
            tasks_.push_back(std::move(task));
        }
        arrived_.notify_one();
    };
}

bool UiQueue::RunNext(std::chrono::milliseconds timeout) {
    std::function<void()> task;
    {
        std::unique_lock lock(mutex_);
        if (!arrived_.wait_for(lock, timeout, [this] { return !tasks_.empty(); })) return false;
        task = std::move(tasks_.front());
        tasks_.pop_front();
    }
    // Runs with the mutex released, so a task may post another one without deadlocking.
    task();
    return true;
}

bool UiQueue::WaitPosted(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return arrived_.wait_for(lock, timeout, [this] { return !tasks_.empty(); });
}

// A task posted by one that runs here is run and counted too.
int UiQueue::RunPending() {
    int ran = 0;
    while (RunNext(std::chrono::milliseconds(0))) ++ran;
    return ran;
}

}  // namespace pelm::test
