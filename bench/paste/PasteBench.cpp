// Times a paste of a long run of digits into the window's red box until the
// box shows "255", beside the same paste into a bare line edit with no
// length limit until it shows the whole text: the toolkit's own cost of
// taking and laying out that much text. The two take turns, the first of
// them changing every round, so drift on the machine hits both alike.
// Prints one line per paste: "<size> <who> <ms until paste() returned>
// <ms until the box painted its new text>".
//
// usage: varnel_paste_bench ROUNDS SIZE...
#include "BaselineLook.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Form1.h"

using varnel::Channel;
using varnel::qt::Form1;

namespace {

// Notes the first paint of a box once it holds the text awaited. Only the
// length and the head are compared, so that watching costs no pass over a
// long text.
class PaintWatch : public QObject {
  public:
    PaintWatch(QLineEdit* box, const QString& awaited)
        : box_(box), size_(awaited.size()), head_(awaited.left(16))
    {
        box_->installEventFilter(this);
    }
    ~PaintWatch() override { box_->removeEventFilter(this); }

    bool shown() const { return shown_; }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == box_ && event->type() == QEvent::Paint) {
            const QString text = box_->text();
            if (text.size() == size_ && text.startsWith(head_))
                shown_ = true;
        }
        return false;
    }

  private:
    QLineEdit* box_;
    qsizetype size_;
    QString head_;
    bool shown_ = false;
};

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

struct Timing {
    double returned = 0;
    double shown = 0;
};

// The box holds "0" with the insertion point at its start, as on opening,
// and takes the clipboard's text there.
Timing timePaste(QLineEdit* box, const QString& awaited)
{
    box->setText(QStringLiteral("0"));
    box->setCursorPosition(0);
    settle();

    PaintWatch watch(box, awaited);
    QElapsedTimer timer;
    timer.start();
    box->paste();
    Timing timing;
    timing.returned = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    while (!watch.shown()) {
        if (timer.elapsed() > 60000) {
            std::fprintf(stderr, "varnel_paste_bench: the box never showed the paste\n");
            std::exit(1);
        }
        QCoreApplication::processEvents();
    }
    timing.shown = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    box->setText(QStringLiteral("0"));
    settle();
    return timing;
}

QString digits(qsizetype size)
{
    static const QString pattern = QStringLiteral("1234567890");
    QString text;
    text.reserve(size);
    while (text.size() + pattern.size() <= size)
        text += pattern;
    text += pattern.left(size - text.size());
    return text;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: varnel_paste_bench ROUNDS SIZE...\n");
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    std::vector<qsizetype> sizes;
    for (int i = 2; i < argc; ++i)
        sizes.push_back(std::atoll(argv[i]));

    // The bare line edit sits where the red box sits, in a window of the same size.
    QWidget bareWindow;
    bareWindow.setFixedSize(varnel::qt::toQSize(varnel::design::kClientSize));
    auto* bare = new QLineEdit(&bareWindow);
    bare->setGeometry(varnel::qt::toQRect(varnel::design::boxRect(Channel::Red)));
    baseline::lookLikeBox(bare);
    bareWindow.move(200, 0);
    bareWindow.show();

    Form1 form;
    form.show();
    QLineEdit* red = form.box(Channel::Red);
    settle();

    for (qsizetype size : sizes) {
        const QString text = digits(size);
        QGuiApplication::clipboard()->setText(text);
        settle();
        const QString bareAwaited = text + QStringLiteral("0");
        for (int round = 0; round < rounds; ++round) {
            for (int turn = 0; turn < 2; ++turn) {
                const bool bareTurn = (round + turn) % 2 == 0;
                const char* who = bareTurn ? "bare" : "varnel";
                const Timing t =
                    bareTurn ? timePaste(bare, bareAwaited) : timePaste(red, QStringLiteral("255"));
                std::printf("%lld %s %.3f %.3f\n", static_cast<long long>(size), who, t.returned, t.shown);
                std::fflush(stdout);
            }
        }
    }
    return 0;
}
