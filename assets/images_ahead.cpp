/*
 * Runs a caller-supplied picture maker on one background thread and hands the results out by name.
 * The constructor fills the list of entries, then MakeAll walks it in order and publishes each
 * result under the mutex that Find, Forget and Tally also take. Find blocks until its entry is
 * done or Forget has set the stop flag, which is never cleared again.
 */
#include "assets/images_ahead.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace pelm {

ImagesAhead::ImagesAhead(std::vector<std::string> names, Make make) : make_(std::move(make)) {
    for (std::string& name : names) {
        QString wanted = QString::fromStdString(name);
        // A name listed twice is made once.
        const bool listed = std::any_of(entries_.begin(), entries_.end(),
                                        [&](const Entry& entry) { return entry.name == wanted; });
        if (!listed) entries_.push_back(Entry{std::move(wanted), {}, false, false});
    }
    // Started last: the list keeps its size from here on, so MakeAll's index and Find's iterator
    // stay valid while the mutex is released.
    thread_ = std::thread([this] { MakeAll(); });
}

ImagesAhead::~ImagesAhead() {
    Forget();
    thread_.join();
}

void ImagesAhead::MakeAll() {
    for (std::size_t i = 0;; ++i) {
        QString name;
        {
            std::lock_guard lock(mutex_);
            if (stop_ || i >= entries_.size()) return;
            name = entries_[i].name;
        }
        QImage image;
        try {
            image = make_(name);
        } catch (const std::exception&) {
            // Left null: whoever asks makes it and says what is wrong.
        }
        {
            std::lock_guard lock(mutex_);
            // Forget ran during make_, so the image is dropped here instead of refilling an entry
            // already cleared.
            if (stop_) return;
            entries_[i].image = std::move(image);
            entries_[i].done = true;
        }
        made_.notify_all();
    }
}

std::optional<QImage> ImagesAhead::Find(const QString& name) {
    std::unique_lock lock(mutex_);
    if (stop_) return std::nullopt;
    const auto entry =
        std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
    if (entry == entries_.end()) {
        ++counts_.missed;
        return std::nullopt;
    }
    made_.wait(lock, [&] { return entry->done || stop_; });
    if (stop_) return std::nullopt;
    if (entry->image.isNull()) {
        ++counts_.missed;
        return std::nullopt;
    }
    entry->asked = true;
    ++counts_.found;
    return entry->image;
}

void ImagesAhead::Forget() {
    {
        std::lock_guard lock(mutex_);
        // The destructor calls this again after an earlier Forget; returning here keeps neverAsked
        // from being counted twice.
        if (stop_) return;
        stop_ = true;
        for (Entry& entry : entries_) {
            if (entry.done && !entry.asked && !entry.image.isNull()) ++counts_.neverAsked;
            entry.image = QImage();
        }
    }
    made_.notify_all();
}

ImagesAhead::Counts ImagesAhead::Tally() const {
    std::lock_guard lock(mutex_);
    return counts_;
}

}  // namespace pelm
