/*
 * Decodes a list of embedded pictures on one background thread and makes the living object
 * reachable through an atomic pointer. The constructor publishes that pointer before the thread
 * starts, and the destructor withdraws it before stopping and joining. In between, Decode fills
 * the entries in list order while Find waits for the one it was asked for.
 */
#include "assets/pictures_ahead.h"

#include "assets/pictures.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <utility>

namespace pelm {

namespace {

std::atomic<PicturesAhead*> current{nullptr};

}  // namespace

PicturesAhead* CurrentPicturesAhead() { return current.load(std::memory_order_acquire); }

PicturesAhead::PicturesAhead(std::vector<std::string> names) {
    for (std::string& name : names) {
        QString wanted = QString::fromStdString(name);
        // A name listed twice is decoded once.
        const bool listed = std::any_of(entries_.begin(), entries_.end(),
                                        [&](const Entry& entry) { return entry.name == wanted; });
        if (!listed) entries_.push_back(Entry{std::move(wanted), {}, false, false});
    }
    // Release pairs with the acquire in CurrentPicturesAhead, so a thread that sees the pointer
    // also sees the filled entries.
    current.store(this, std::memory_order_release);
    thread_ = std::thread([this] { Decode(); });
}

PicturesAhead::~PicturesAhead() {
    current.store(nullptr, std::memory_order_release);
    Forget();
    thread_.join();
}

void PicturesAhead::Decode() {
    for (std::size_t i = 0;; ++i) {
        QString name;
        {
            std::lock_guard lock(mutex_);
            if (stop_ || i >= entries_.size()) return;
            name = entries_[i].name;
        }
        QImage image;
        try {
            image = DecodeEmbeddedPicture(name);
        } catch (const std::exception&) {
            // Left null: the window decodes it itself and says what is wrong.
        }
        {
            std::lock_guard lock(mutex_);
            if (stop_) return;
            entries_[i].image = std::move(image);
            entries_[i].done = true;
        }
        decoded_.notify_all();
    }
}

std::optional<QImage> PicturesAhead::Find(const QString& name) {
    std::unique_lock lock(mutex_);
    if (stop_) return std::nullopt;
    const auto entry =
        std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
    if (entry == entries_.end()) {
        ++counts_.missed;
        return std::nullopt;
    }
    // The wait releases the mutex, which Decode needs to publish. Testing stop_ as well frees a
    // caller whose entry will never be reached.
    decoded_.wait(lock, [&] { return entry->done || stop_; });
    if (stop_) return std::nullopt;
    if (entry->image.isNull()) {
        ++counts_.missed;
        return std::nullopt;
    }
    entry->asked = true;
    ++counts_.found;
    return entry->image;
}

void PicturesAhead::Forget() {
    {
        std::lock_guard lock(mutex_);
        if (stop_) return;
        stop_ = true;
        for (Entry& entry : entries_) {
            // With three names, two decoded and one of those taken, this adds 1; the third, still
            // being decoded, has done false and is not counted.
            if (entry.done && !entry.asked && !entry.image.isNull()) ++counts_.neverAsked;
            entry.image = QImage();
        }
    }
    decoded_.notify_all();
}

PicturesAhead::Counts PicturesAhead::Tally() const {
    std::lock_guard lock(mutex_);
    return counts_;
}

}  // namespace pelm
