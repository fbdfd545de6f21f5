// Pictures made ahead, on a thread of their own, while the window's widgets
// are being made: the window then takes them instead of making them itself.
#pragma once

#include <QImage>
#include <QString>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace pelm {

class ImagesAhead {
public:
    // Makes the picture of a name; a null image (or an exception) when it
    // cannot, and whoever asks then makes it itself and says why.
    using Make = std::function<QImage(const QString& name)>;

    // Starts making the pictures `names`, in their order.
    ImagesAhead(std::vector<std::string> names, Make make);
    // Waits for the picture being made, not for the rest.
    ~ImagesAhead();
    ImagesAhead(const ImagesAhead&) = delete;
    ImagesAhead& operator=(const ImagesAhead&) = delete;

    // Any thread. The picture `name` when it is one of those made ahead and
    // not forgotten, once it is done; nothing for any other name and for one
    // that could not be made.
    std::optional<QImage> Find(const QString& name);

    // Lets go of every picture made ahead (what was taken stays with whoever
    // took it) and of those still to come: once the window is up.
    void Forget();

    // What was asked of it before Forget: pictures found, and names it did
    // not hold or could not make.
    struct Counts {
        int found = 0;
        int missed = 0;
        int neverAsked = 0;  // made ahead, forgotten without being asked for
    };
    Counts Tally() const;

private:
    struct Entry {
        QString name;
        QImage image;
        bool done = false;
        bool asked = false;
    };
    void MakeAll();

    Make make_;
    mutable std::mutex mutex_;
    std::condition_variable made_;
    std::vector<Entry> entries_;
    bool stop_ = false;
    Counts counts_;
    std::thread thread_;
};

}  // namespace pelm
