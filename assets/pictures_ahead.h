// Pictures decoded ahead, on a thread of their own, while the program is still
// starting (connecting to the display, loading its plugins): the window then
// takes them instead of decoding them itself.
#pragma once

#include <QImage>
#include <QString>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace pelm {

// While one of these lives, LoadPicture asks it first. One at a time.
class PicturesAhead {
public:
    // Starts decoding the embedded pictures `names` (as LoadPicture names
    // them), in their order.
    explicit PicturesAhead(std::vector<std::string> names);
    // Waits for the picture being decoded, not for the rest.
    ~PicturesAhead();
    PicturesAhead(const PicturesAhead&) = delete;
    PicturesAhead& operator=(const PicturesAhead&) = delete;

    // Any thread. The picture `name` when it is one of those decoded ahead
    // and not forgotten, once it is done; nothing for any other name and for
    // one that did not decode (LoadPicture then decodes it and reports why).
    std::optional<QImage> Find(const QString& name);

    // Lets go of every picture decoded ahead (what the window took stays
    // with it) and of those still to come: once the window is up.
    void Forget();

    // What was asked of it before Forget: pictures found, and names it did
    // not hold or could not decode.
    struct Counts {
        int found = 0;
        int missed = 0;
        int neverAsked = 0;  // decoded ahead, forgotten without being asked for
    };
    Counts Tally() const;

private:
    struct Entry {
        QString name;
        QImage image;
        bool done = false;
        bool asked = false;
    };
    void Decode();

    mutable std::mutex mutex_;
    std::condition_variable decoded_;
    std::vector<Entry> entries_;
    bool stop_ = false;
    Counts counts_;
    std::thread thread_;
};

// The PicturesAhead that lives now, or nullptr.
PicturesAhead* CurrentPicturesAhead();

}  // namespace pelm
