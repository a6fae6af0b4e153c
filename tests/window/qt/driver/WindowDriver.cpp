// A random driver of the real window, in process on the offscreen platform:
// keys, mouse, clipboard, menus, input methods, accessible writes and focus
// changes, in seeded runs of fresh windows. After every event it checks what
// must always hold, whatever was done:
//   - every box holds a text the rules leave as it is;
//   - values, codes, the label, the tints and the window colour follow from
//     the three texts (computed here from the texts alone);
//   - the reset flag is 0;
//   - the accessible text events sent so far give each box's text;
//   - a key other than a main-keyboard digit that reaches a box resets it
//     first;
//   - a kept colour chosen from the label's submenus is the mix and the
//     newest recent colour; Add to Palette, Remove from Palette and Clear
//     Recent Colours did what they say. Each window has a store of its own.
// A failure prints its seed and the shortest list of events that still
// fails, as a row of tests/cases/behaviour.tsv where the table can say it.
//
// usage: window_driver [--seed N] [--events N | --seconds S] [--episode-length N]
//                      [--grab-every N] [--without=NAME,...] [--episode SEED] [--trace]
#include "Channel.h"
#include "Coverage.h"
#include "DriverEvents.h"
#include "Episode.h"
#include "Failure.h"
#include "Listener.h"
#include "QtDesign.h"
#include "ReadDecimal.h"
#include "Shrink.h"
#include "WindowChecks.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <unistd.h>

using varnel::AllChannels;
using varnel::Channel;
using namespace varnel::driver;

namespace {

// ---- A crash still names its episode ----

char crashNote[256] = "window driver: crashed before the first episode\n";

void onCrash(int signal)
{
    (void)!write(STDERR_FILENO, crashNote, std::strlen(crashNote));
    char line[64];
    const int n = std::snprintf(line, sizeof line, "  at event %d (signal %d)\n", crashEvent + 1, signal);
    (void)!write(STDERR_FILENO, line, std::size_t(n));
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// ---- Reporting ----

struct Settings {
    std::uint64_t seed = 1;
    long long events = 30000;
    long long seconds = 0;
    int episodeLength = 200;
    int grabEvery = 50;
    unsigned groups = kAllEventGroups;
    std::optional<std::uint64_t> onlyEpisode;
};

std::uint64_t episodeSeed(std::uint64_t seed, std::uint64_t index)
{
    // splitmix64: neighbouring episodes get unrelated streams.
    std::uint64_t z = seed * 0x9E3779B97F4A7C15ull + index + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::vector<Event> generate(std::uint64_t seed, int count, unsigned groups)
{
    Generator generator(seed, groups);
    std::vector<Event> events;
    events.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i)
        events.push_back(generator.next());
    return events;
}

Failure runOnce(const std::vector<Event>& events, const Settings& s, int grabEvery)
{
    Episode episode(s.groups);
    return episode.run(events, grabEvery);
}

// The smallest list that still fails the same check.
std::vector<Event> shrink(std::vector<Event> events, const Failure& failure, const Settings& s)
{
    events.resize(std::size_t(failure.index) + 1);
    const auto stillFails = [&](const std::vector<Event>& list) {
        const Failure f = runOnce(list, s, 1);
        return f && f.category == failure.category;
    };
    if (!stillFails(events))
        return events; // it needs what came before in this process; keep it all
    return varnel::testing::shrinkFailure(std::move(events), stillFails);
}

// The events as the input column of the shared table, or nothing when one
// of them is beyond what the table can say.
std::optional<QString> asTableInput(const std::vector<Event>& events, const std::vector<MenuNote>& notes,
                                    const QString& finalClipboard, QString* unsaid)
{
    QStringList tokens;
    bool numLock = false;
    QString clipboard;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const Event& e = events[i];
        switch (e.kind) {
        case Kind::KeyPress: {
            if (e.token.isEmpty()) {
                *unsaid = describe(e);
                return std::nullopt;
            }
            if (e.keypad && e.numLock != numLock) {
                tokens << (e.numLock ? QStringLiteral("numlock:on") : QStringLiteral("numlock:off"));
                numLock = e.numLock;
            }
            if (e.token == u"Num_Lock")
                numLock = !numLock;
            tokens << e.token;
            // A tap is one token; the release right after it is part of it.
            if (i + 1 < events.size() && events[i + 1].kind == Kind::KeyRelease && events[i + 1].key == e.key)
                ++i;
            break;
        }
        case Kind::Clipboard:
            tokens << QStringLiteral("clip:") + escapeText(e.text);
            clipboard = e.text;
            break;
        case Kind::ContextMenu: {
            const auto note = std::find_if(notes.begin(), notes.end(),
                                           [&](const MenuNote& n) { return n.event == int(i); });
            if (note != notes.end() && note->action == u"edit-paste" && e.target < 3) {
                tokens << QStringLiteral("paste:") + escapeText(clipboard);
                break;
            }
            *unsaid = describe(e);
            return std::nullopt;
        }
        case Kind::Accessible:
            if (e.op == ReplaceText && e.from == 0 && e.to == 64) {
                tokens << QStringLiteral("write:") + escapeText(e.text);
                break;
            }
            [[fallthrough]];
        default:
            *unsaid = describe(e);
            return std::nullopt;
        }
    }
    (void)finalClipboard;
    return tokens.join(u' ');
}

void report(const Settings& s, std::uint64_t seed, std::uint64_t index, const std::vector<Event>& events,
            const Failure& failure)
{
    std::fprintf(
        stderr,
        "window driver: FAILED in episode %llu of seed %llu (episode seed %llu), after event %d: %s: %s\n",
        static_cast<unsigned long long>(index), static_cast<unsigned long long>(s.seed),
        static_cast<unsigned long long>(seed), failure.index + 1, qPrintable(failure.category),
        qPrintable(failure.what));
    QString without;
    for (const EventGroupName& n : kEventGroupNames)
        if (!(s.groups & n.group))
            without += (without.isEmpty() ? QStringLiteral(" --without=") : QStringLiteral(",")) +
                       QString::fromLatin1(n.name);
    std::fprintf(stderr, "replay: window_driver --episode %llu --episode-length %d%s\n",
                 static_cast<unsigned long long>(seed), s.episodeLength, qPrintable(without));

    const std::vector<Event> shortest = shrink(events, failure, s);
    Episode episode(s.groups);
    const Failure last = episode.run(shortest, 1);
    // A failure that needs what came before it in this process (the
    // process's first window, say) passes when run again here: nothing can
    // be cut, and a row made from the rerun would record a pass.
    if (last)
        std::fprintf(stderr, "shortest failing sequence, %zu events from a fresh window (%s: %s):\n",
                     shortest.size(), qPrintable(last.category), qPrintable(last.what));
    else
        std::fprintf(stderr,
                     "the %zu events up to the failure pass in a later window of this process; the failure "
                     "needs the process's past (run the replay line on its own to see it), so the list is "
                     "not shortened:\n",
                     shortest.size());
    for (std::size_t i = 0; i < shortest.size(); ++i) {
        QString menus;
        for (const MenuNote& note : episode.menuNotes())
            if (note.event == int(i))
                menus += QStringLiteral(" (the menu it opened: %1)")
                             .arg(note.action.isEmpty() ? QStringLiteral("closed") : note.action);
        std::fprintf(stderr, "  %zu. %s%s\n", i + 1, qPrintable(describe(shortest[i])), qPrintable(menus));
    }
    if (!last)
        return;

    QString unsaid;
    const std::optional<QString> input =
        asTableInput(shortest, episode.menuNotes(), QGuiApplication::clipboard()->text(), &unsaid);
    if (!input) {
        std::fprintf(stderr, "the table cannot say this sequence (%s); the list above is the case\n",
                     qPrintable(unsaid));
        return;
    }
    // The end columns are what the texts the window ended with make; where
    // the failing check is about the texts themselves, put the right texts.
    varnel::MixState state;
    QStringList texts;
    for (Channel c : AllChannels) {
        const QString text = int(c) == last.box ? last.boxShouldHold : episode.box(c)->text();
        texts << escapeText(text);
        const int value = int(varnel::RoundHalfEven(varnel::ReadDecimal(text.toStdU16String()).value_or(0)));
        state[c].Value = std::int16_t(value);
        state[c].Code = varnel::FormatCode(value);
    }
    QStringList tints;
    for (Channel c : AllChannels)
        tints << colourText(varnel::qt::toQColor(varnel::TintColour(c, state[c].Value)));
    if (last.category == u"accessible" || last.category == u"pixels")
        std::fprintf(
            stderr,
            "the table has no column for what failed here; the row below only records the sequence\n");
    std::fprintf(
        stderr,
        "row for tests/cases/behaviour.tsv (the end columns are what the rules make of the texts):\n");
    std::printf("found by the window driver (%s)\t%s\t%s\t%s\t%s\t%s\t-\n", qPrintable(failure.category),
                qPrintable(*input), qPrintable(texts.join(u'\t')), varnel::ComposeCode(state).c_str(),
                qPrintable(colourText(varnel::qt::toQColor(varnel::SwatchColour(state)))),
                qPrintable(tints.join(u' ')));
}

bool parse(int argc, char** argv, Settings& s)
{
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        const auto value = [&](const char* name) -> std::optional<QString> {
            if (arg == QLatin1String(name) && i + 1 < argc)
                return QString::fromLocal8Bit(argv[++i]);
            return std::nullopt;
        };
        if (auto v = value("--seed"))
            s.seed = v->toULongLong();
        else if (auto v = value("--events"))
            s.events = v->toLongLong();
        else if (auto v = value("--seconds"))
            s.seconds = v->toLongLong();
        else if (auto v = value("--episode-length"))
            s.episodeLength = std::max(1, v->toInt());
        else if (auto v = value("--grab-every"))
            s.grabEvery = std::max(1, v->toInt());
        else if (auto v = value("--episode"))
            s.onlyEpisode = v->toULongLong();
        else if (arg == u"--trace")
            listener.trace = true;
        else if (arg.startsWith(u"--without=")) {
            unsigned named = 0;
            const QString list = arg.section(u'=', 1);
            for (const QString& name : list.split(u',')) {
                const auto* n =
                    std::find_if(std::begin(kEventGroupNames), std::end(kEventGroupNames),
                                 [&](const EventGroupName& g) { return name == QLatin1String(g.name); });
                if (n == std::end(kEventGroupNames)) {
                    std::fprintf(stderr, "unknown event group %s\n", qPrintable(name));
                    return false;
                }
                named |= n->group;
            }
            s.groups = kAllEventGroups & ~named;
        } else {
            std::fprintf(
                stderr,
                "usage: window_driver [--seed N] [--events N | --seconds S] [--episode-length N]\n"
                "                     [--grab-every N] [--without=NAME,...] [--episode SEED] [--trace]\n");
            return false;
        }
    }
    return true;
}

} // namespace

// The offscreen platform says so each time a menu opens; it is not news.
void quietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")) ||
        message.contains(QLatin1String("OpenType support missing")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietMessages);
    QApplication app(argc, argv);
    Settings s;
    if (!parse(argc, argv, s))
        return 2;

    for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL})
        std::signal(signal, onCrash);
    // Events reach the update handler only while an assistive tool listens;
    // the offscreen platform has none, so switch it on by hand.
    QAccessible::installUpdateHandler(followAccessibleEvent);
    if (QPlatformAccessibility* a = QGuiApplicationPrivate::platformIntegration()->accessibility())
        a->setActive(true);
    if (!QAccessible::isActive()) {
        std::fprintf(stderr, "window driver: accessibility could not be switched on\n");
        return 1;
    }

    QElapsedTimer clock;
    clock.start();
    long long done = 0;
    for (std::uint64_t index = 0;; ++index) {
        const std::uint64_t seed = s.onlyEpisode ? *s.onlyEpisode : episodeSeed(s.seed, index);
        std::snprintf(crashNote, sizeof crashNote,
                      "window driver: CRASHED in episode %llu of seed %llu: replay: window_driver --episode "
                      "%llu --episode-length %d\n",
                      static_cast<unsigned long long>(index), static_cast<unsigned long long>(s.seed),
                      static_cast<unsigned long long>(seed), s.episodeLength);
        const std::vector<Event> events = generate(seed, s.episodeLength, s.groups);
        const Failure failure = runOnce(events, s, s.grabEvery);
        done += failure ? failure.index + 1 : long(events.size());
        if (failure) {
            report(s, seed, index, events, failure);
            return 1;
        }
        if (s.onlyEpisode)
            break;
        if (s.seconds > 0 ? clock.elapsed() >= s.seconds * 1000 : done >= s.events)
            break;
    }
    std::printf(
        "window driver: %lld events in %.1f s, seed %llu, no failure (keys: %lld in a box, %lld of them "
        "foretold, %lld elsewhere; %lld menu actions; %lld changes of a box's text)\n",
        done, double(clock.elapsed()) / 1000.0, static_cast<unsigned long long>(s.seed), coverage.keysInBoxes,
        coverage.keysPredicted, coverage.keysElsewhere, coverage.menuActions, coverage.boxChanges);
    return 0;
}
