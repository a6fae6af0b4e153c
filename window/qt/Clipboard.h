// The clipboard's text, read without waiting on the program that holds it.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace varnel::qt {

// On X11 the text of the clipboard lives in the program that copied it, and
// Qt's QClipboard waits for that program's answer with the whole window
// stopped: an owner that hangs stops this window for seconds at every read.
// This reader asks over an X connection of its own and takes the answer in
// the event loop, so the window paints and takes input meanwhile, and gives
// up after kBound. Where the text is at hand (the clipboard is this
// program's own, or the platform is not X11) the answer comes at once. A
// new owner of the clipboard ends the wait on the old one and is asked at
// once, for every read waiting.
class ClipboardText : public QObject {
    Q_OBJECT

  public:
    static constexpr std::chrono::milliseconds kBound{2000};

    explicit ClipboardText(QObject* parent = nullptr);
    ~ClipboardText() override;

    // Calls `done` once with the clipboard's text, or with nothing when it
    // holds none or its owner did not answer in time, perhaps before read
    // returns; a read asked for while one is under way shares its answer.
    // `done` is dropped, not called, when this object goes first.
    using Done = std::function<void(const std::optional<QString>& text)>;
    void read(Done done);

  private:
    class X11Request;
    void ask(std::chrono::milliseconds bound);
    void ownerChanged();
    void finish(const std::optional<QString>& text);

    std::vector<Done> waiting_;
    X11Request* request_ = nullptr; // a child, while a read is under way
    QElapsedTimer since_;           // since the reads waiting began
    bool listening_ = false;        // to Qt's news of a new owner
};

} // namespace varnel::qt
