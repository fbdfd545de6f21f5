// Small helpers for the sound tests: a scratch folder, generated wave files,
// and a stand-in for the UI thread's event queue.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace pelm::test {

// A fresh folder under the system's temp folder, removed again at the end.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A whole RIFF/WAVE file: 8-bit mono PCM, a tone of `ms` milliseconds.
std::vector<std::byte> ToneWave(int ms, int sampleRate = 22050, double hz = 440.0);

void WriteBytes(const std::filesystem::path& file, const std::vector<std::byte>& bytes);
void WriteText(const std::filesystem::path& file, const std::string& text);
std::string ReadText(const std::filesystem::path& file);

// What the window does with QueuedConnection: tasks posted from any thread,
// run one by one on the test's thread.
class UiQueue {
public:
    std::function<void(std::function<void()>)> Poster();

    // Runs the next posted task, waiting up to `timeout` for one to arrive.
    // False when none came.
    bool RunNext(std::chrono::milliseconds timeout);
    // Waits up to `timeout` until a task is posted, without running it.
    bool WaitPosted(std::chrono::milliseconds timeout);
    // Runs every task already posted; returns how many ran.
    int RunPending();

private:
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<std::function<void()>> tasks_;
};

}  // namespace pelm::test
